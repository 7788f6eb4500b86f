/*
 * Keeps the running totals and sends listeners the new total, not the amount added.
 */
#include "games/ape_runner/ape_collectable_controller.h"

#include "engine/math/mathf.h"

namespace Vinebrook {

void ApeCollectableController::AddCollectable(ApeCollectableType collectableType, int amount) {
  int& count = collectablesDict[collectableType];
  // A saturated sum stops at the int limit instead of wrapping.
  count = engine::Mathf::AddSaturated(count, amount);
  if (!OnCollectableAmountChanged.Empty()) OnCollectableAmountChanged.Invoke(collectableType, count);
}

}  // namespace Vinebrook
