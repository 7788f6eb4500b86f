/*
 * Rays in space and in the plane, whose constructors normalise the direction so that GetPoint
 * takes a true distance; a near-zero direction becomes zero, and GetPoint then stays at the
 * origin.
 */
#pragma once
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
  Vector2 origin;
  Vector2 direction;
  Ray2D() = default;
  Ray2D(Vector2 o, Vector2 d) : origin(o), direction(d.normalized()) {}
  Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
