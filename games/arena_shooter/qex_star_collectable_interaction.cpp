/*
 * Restarts the pickup sound, then heals the hero through the hub; either half works without the
 * other.
 */
#include "games/arena_shooter/qex_star_collectable_interaction.h"

#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_player_controller.h"
#include "toolkit/audio_manager.h"

void QEX_StarCollectableInteraction::Execute() {
  if (AudioManager* audio = AudioManager::Instance()) {
    // Stopped first, so a star taken soon after another starts its sound afresh.
    audio->Stop(sounds);
    audio->Play(sounds);
  }
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_PlayerController* hero = hub->PlayerController())
      if (QEX_HealthSystem* health = hero->HealthSystem()) health->ApplyHeal(healAmount);
}
