/*
 * Keeps the list whose size decides whether another pickup fits; pickups add and remove
 * themselves.
 */
#include "games/arena_shooter/qex_collectable_controller.h"

#include <algorithm>

void QEX_CollectableController::Init() {
  collectables.clear();
  // The max keeps a negative limit from becoming a huge unsigned size.
  collectables.reserve(static_cast<size_t>(std::max(maxCollectableOnField, 0)) + 1);
}

void QEX_CollectableController::AddCollectable(QEX_Collectable& collectable) { collectables.emplace_back(&collectable); }

void QEX_CollectableController::RemoveCollectable(QEX_Collectable& collectable) {
  // Compares addresses only; a pickup not in the list changes nothing.
  std::erase_if(collectables, [&](const engine::Ref<QEX_Collectable>& c) { return c.RawUnchecked() == &collectable; });
}
