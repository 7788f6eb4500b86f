#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/arena_shooter/qex_collectable.h"

// The pickups on the field, and whether there is room for one more.
class QEX_CollectableController : public engine::MonoBehaviour {
 public:
  int maxCollectableOnField = 4;

  void Init();
  void AddCollectable(QEX_Collectable& collectable);
  void RemoveCollectable(QEX_Collectable& collectable);
  bool CanAddNewCollectable() const { return static_cast<int>(collectables.size()) < maxCollectableOnField; }
  int Count() const { return static_cast<int>(collectables.size()); }

 private:
  std::vector<engine::Ref<QEX_Collectable>> collectables;
};
