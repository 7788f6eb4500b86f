/*
 * Switches on the hero's special attack for the set duration and plays the pickup sound, which is
 * heard even when no hero or attack controller is found.
 */
#include "games/arena_shooter/qex_sun_collectable_beg.h"

#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_player_controller.h"
#include "toolkit/audio_manager.h"

void QEX_SunCollectableBeg::Execute() {
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_PlayerController* hero = hub->PlayerController())
      if (QEX_PlayerAttackController* attack = hero->AttackController()) attack->EnableSpetialAttack(duration);
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(sounds);
}
