#pragma once
#include "games/wall_runner/plov_points_move.h"
#include "games/wall_runner/plov_projectile.h"

// A projectile that flies through a list of points instead of to one target.
class Plov_Projectile_Bounce : public Plov_Projectile {
 public:
  Plov_PointsMove pointsMover;

  Plov_TwoPointMove& Mover() override { return pointsMover; }
};
