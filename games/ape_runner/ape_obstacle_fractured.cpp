/*
 * Swaps a whole model for its pieces and back. The resting pose of each piece is recorded at the
 * start, so that a reused obstacle can be put together again.
 */
#include "games/ape_runner/ape_obstacle_fractured.h"

namespace Vinebrook {

// Must run while the pieces are still at rest, as these poses are what Restore works from.
// Clearing first keeps a second run from listing a piece twice.
void ApeObstacleFractured::InitInternal() {
  fracturedObjects.clear();
  fracturedObjectParts.clear();
  engine::GameObject* pieces = fractured.Get();
  if (!pieces) return;
  for (engine::Transform* child : pieces->transform.Children()) {
    fracturedObjects.emplace_back(child);
    fracturedObjectParts.push_back({child, child->GetComponent<engine::Rigidbody>(), child->LocalPosition(),
                                    child->LocalRotation()});
  }
}

void ApeObstacleFractured::Restore() {
  InteractibleTrigger::Restore();
  for (FracturedObjectPart& part : fracturedObjectParts) {
    part.Reset();
    if (engine::Transform* t = part.transform.Get()) t->gameObject.SetActive(true);
  }
  engine::SetActive(simple.Get(), true);
  engine::SetActive(fractured.Get(), false);
}

void ApeObstacleFractured::ShowFractured() {
  engine::SetActive(simple.Get(), false);
  engine::SetActive(fractured.Get(), true);
}

}  // namespace Vinebrook
