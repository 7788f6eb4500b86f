#pragma once
#include <span>

#include "engine/math/vector2.h"

namespace engine::detail {

// Receives a collider's shapes in its own space; the world scales and places them on the body.
class Shape2DSink {
 public:
  virtual ~Shape2DSink() = default;
  // Convex, up to eight points, either winding.
  virtual void Polygon(std::span<const Vector2> points) = 0;
  virtual void Circle(Vector2 centre, float radius) = 0;
  virtual void Edge(Vector2 a, Vector2 b) = 0;
};

}  // namespace engine::detail
