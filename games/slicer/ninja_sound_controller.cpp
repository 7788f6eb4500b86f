/*
 * Creates each sound object and schedules its destruction in one step, keeping no reference to it,
 * so StopAll reaches only the sources listed in audios.
 */
#include "games/slicer/ninja_sound_controller.h"

#include "engine/core/game_object.h"

void NinjaSoundController::PlayOnce(const engine::Prefab& sound, float lifetime) {
  if (!sound) return;
  engine::Destroy(engine::Instantiate(sound), lifetime);
}

void NinjaSoundController::StopAll() {
  for (const auto& source : audios)
    if (source && source->IsPlaying()) source->Stop();
}
