/*
 * Shakes the camera if a preset is set, swaps in the broken model and raises the event.
 */
#include "games/ape_runner/ape_obstacle_destructible.h"

#include "toolkit/camera_shaker.h"

namespace Vinebrook {

void ApeObstacleDestructible::Interact(engine::Collider& other) {
  if (shakePreset) CS::Shake(shakePreset);
  ShowFractured();
  CallOnInteractedEvent();
}

}  // namespace Vinebrook
