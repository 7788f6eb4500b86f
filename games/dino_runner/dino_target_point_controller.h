#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/dino_runner/dino_non_controllable_target_move_point.h"
#include "games/dino_runner/dino_target_point_move_controller.h"

// The runner's lane points (entry i is steered to at health i + 1) and the boss's point, walked at one speed.
class DINO_TargetPointController : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<DINO_TargetPointMoveController>> targetPoints;
  engine::Ref<DINO_NonControllableTargetMovePoint> bossMovePoint;
  float speed = 10;

  const std::vector<engine::Ref<DINO_TargetPointMoveController>>& TargetPoints() const { return targetPoints; }
  DINO_NonControllableTargetMovePoint* BossMovePoint() const { return bossMovePoint.Get(); }

  void Init();
  void StartMoving();
  void DisableInput();
  void DoUpdate() {}
};
