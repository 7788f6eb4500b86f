#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/wall_runner/plov_bonus.h"

// A red gem: one icon of the row toward the boost.
class Plov_RedGem : public Plov_Bonus {
 public:
  engine::Ref<engine::Transform> bodyBonus;

  void Init() override;
  void TakeBonus() override;
};
