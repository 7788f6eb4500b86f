/*
 * Filters touches down to those of an ape and hands that ape to the listeners.
 */
#include "games/ape_runner/ape_enemy_attack_trigger.h"

#include "games/ape_runner/ape_player_controller.h"

namespace Vinebrook {

void ApeEnemyAttackTrigger::Interact(engine::Collider& other) {
  if (ApePlayerController* ape = ApePlayerController::Of(other))
    if (!OnPlayerEntered.Empty()) OnPlayerEntered.Invoke(ape);
}

}  // namespace Vinebrook
