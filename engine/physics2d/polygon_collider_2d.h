#pragma once
#include <vector>

#include "engine/physics2d/collider_2d.h"

namespace engine {

// A simple polygon (convex or not, either winding) through its points in local space.
class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
  }

 protected:
  void BuildShapes(detail::Shape2DSink& sink) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
