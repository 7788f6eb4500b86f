/*
 * Forces a slide on the touching ape, provided the flag is set and the ape is invincible at that
 * moment.
 */
#include "games/ape_runner/ape_player_slide_trigger.h"

#include "games/ape_runner/ape_player_controller.h"

namespace Vinebrook {

void ApePlayerSlideTrigger::Interact(engine::Collider& other) {
  ApePlayerController* ape = ApePlayerController::Of(other);
  if (ape && activeWhenInvincible && ape->Invincible()) ape->Slide(true);
}

}  // namespace Vinebrook
