/*
 * A touch deactivates the object and plays the named sound; Reuse activates it again.
 */
#include "games/dino_runner/dino_clay.h"

#include "toolkit/audio_manager.h"

void DINO_Clay::Init() {
  if (DINO_Trigger* t = interacion.Get()) t->OnInteraction.Add<&DINO_Clay::Touched>(this);
}

void DINO_Clay::Touched(engine::Collider&) {
  gameObject.SetActive(false);
  AudioManager::Instance()->Play(soundName);
}
