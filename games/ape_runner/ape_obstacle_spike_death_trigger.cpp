/*
 * Kills the ape whose collider is passed in, unless it is invincible; other colliders are ignored.
 */
#include "games/ape_runner/ape_obstacle_spike_death_trigger.h"

#include "games/ape_runner/ape_player_controller.h"

namespace Vinebrook {

void ApeObstacleSpikeDeathTrigger::Interact(engine::Collider& other) {
  if (ApePlayerController* ape = ApePlayerController::Of(other); ape && !ape->Invincible()) ape->Die();
}

}  // namespace Vinebrook
