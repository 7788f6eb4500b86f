#pragma once
#include "games/arena_shooter/qex_aim.h"

// The hero's aim: the nearest registered enemy, when it is within range.
class QEX_PlayerTargetController : public QEX_AIM {
 public:
  float minRange = 8;

  engine::Transform* GetClosestTarget() override;
};
