#pragma once
#include <vector>

#include "games/wall_runner/plov_two_point_move.h"

// Moves an object once through a list of points, linearly; entry 0 of moveParams gives the start delay, entry i
// the seconds of the leg to point i.
class Plov_PointsMove : public Plov_TwoPointMove {
 public:
  static constexpr float TIME_DELAY = 1.6f;
  std::vector<engine::Ref<engine::Transform>> movePoints;
  std::vector<MoveParam> moveParams;

  void MoveTarget() override;
  void StopMove() override;
  void StartMove() override;
};
