/*
 * Holds a circle's radius, half a unit by default, and flags the shape for rebuilding whenever it
 * is set.
 */
#pragma once
#include "engine/physics2d/collider_2d.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
  }

 protected:
  void BuildShapes(detail::Shape2DSink& sink) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
