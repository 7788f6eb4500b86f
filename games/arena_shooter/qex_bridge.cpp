/*
 * Colliders in interactionLayer switch the bridge effect on as they enter and off as they leave.
 * Both paths go through one setter, which changes the hero's invincibility flag and the volume of
 * the listed sounds.
 */
#include "games/arena_shooter/qex_bridge.h"

#include "engine/core/game_object.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_player_controller.h"
#include "toolkit/audio_manager.h"

void QEX_Bridge::OnTriggerEnter2D(engine::Collider2D& other) {
  if (interactionLayer.Contains(other.gameObject.layer)) Set(true);
}

void QEX_Bridge::OnTriggerExit2D(engine::Collider2D& other) {
  if (interactionLayer.Contains(other.gameObject.layer)) Set(false);
}

void QEX_Bridge::Set(bool onBridge) {
  // The hero comes from the hub, not from the collider. If a link is missing, only the flag is
  // skipped and the sounds are still switched.
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_PlayerController* hero = hub->PlayerController())
      if (QEX_HealthSystem* health = hero->HealthSystem()) health->IsOngoingInvinsible = onBridge;
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  for (const std::string& sound : disableSoundsVolume) {
    if (onBridge)
      audio->SetVolumeToZero(sound);
    else
      audio->SetDefaultVolume(sound);
  }
}
