/*
 * Kills the touching ape and plays the punch sound, unless invincibility spares it.
 */
#include "games/ape_runner/ape_player_death_trigger.h"

#include "games/ape_runner/ape_player_controller.h"
#include "toolkit/audio_manager.h"

namespace Vinebrook {

void ApePlayerDeathTrigger::Interact(engine::Collider& other) {
  ApePlayerController* ape = ApePlayerController::Of(other);
  if (!ape) return;
  const bool invincible = ape->Invincible();
  if (invincible) interactable = true;
  if (invincible && isJumpIfInvinsable) ape->Jump();
  // With both flags set, an invincible ape jumps first and then dies.
  if (!invincible || instantDeath) {
    ape->Die();
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(WallPunch);
  }
}

}  // namespace Vinebrook
