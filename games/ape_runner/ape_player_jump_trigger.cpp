/*
 * Asks the ape behind the touching collider to jump; a collider without an ape is ignored.
 */
#include "games/ape_runner/ape_player_jump_trigger.h"

#include "games/ape_runner/ape_player_controller.h"

namespace Vinebrook {

void ApePlayerJumpTrigger::Interact(engine::Collider& other) {
  if (ApePlayerController* ape = ApePlayerController::Of(other)) ape->Jump();
}

}  // namespace Vinebrook
