#pragma once
#include <cstdint>

#include "engine/math/vector3.h"

// The four-way facing of the maze characters' animations.
enum class AnimMoveDir : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

// Vertical when the vector is more vertical than horizontal, else horizontal (a tie too); the zero vector is Left.
inline AnimMoveDir DirectionCode(engine::Vector3 v) {
  const float ax = v.x < 0 ? -v.x : v.x;
  const float ay = v.y < 0 ? -v.y : v.y;
  if (ay > ax) return v.y > 0 ? AnimMoveDir::Up : AnimMoveDir::Down;
  return v.x > 0 ? AnimMoveDir::Right : AnimMoveDir::Left;
}
