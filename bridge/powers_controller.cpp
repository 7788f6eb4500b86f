/*
 * Keeps the number of uses left and its label in step: SetRemoveCount sets both and shows the
 * listed objects, and Disable lowers both by one. The game controller's WasUsedPower flag limits
 * the report to the host to the first use.
 */
#include "bridge/powers_controller.h"

#include <string>

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"

void PowersController::SetRemoveCount(int32_t count) {
  if (count == 0) return;
  for (auto& t : enabledObjects)
    if (t) t->gameObject.SetActive(true);
  disableCount = count;
  leftCountText->SetText(std::to_string(disableCount));
}

void PowersController::Disable() {
  GenericGameController* controller = GenericGameController::Instance();
  // Thrown before the count changes, so a missing controller uses up nothing.
  if (!controller) throw engine::NullReference();
  if (!controller->WasUsedPower) controller->SendUsedPower();
  controller->WasUsedPower = true;
  disableCount -= 1;
  leftCountText->SetText(std::to_string(disableCount));
}
