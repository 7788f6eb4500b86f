/*
 * Takes the item as usual, then starts the invincibility if the collider belongs to an ape.
 */
#include "games/ape_runner/ape_collectable_beer.h"

#include "games/ape_runner/ape_player_controller.h"

namespace Vinebrook {

void ApeCollectableBeer::Interact(engine::Collider& other) {
  ApeCollectable::Interact(other);
  if (ApePlayerController* ape = ApePlayerController::Of(other)) ape->SetInvincible(invincibleTime);
}

}  // namespace Vinebrook
