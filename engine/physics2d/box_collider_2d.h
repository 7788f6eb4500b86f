/*
 * Holds a box's size, one by one by default, and flags the shape for rebuilding whenever it is
 * set.
 */
#pragma once
#include "engine/physics2d/collider_2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) {
    size_ = size;
    MarkShapeDirty();
  }

 protected:
  void BuildShapes(detail::Shape2DSink& sink) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
