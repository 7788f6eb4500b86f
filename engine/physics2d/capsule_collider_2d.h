#pragma once
#include "engine/physics2d/collider_2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A box with round ends: size is the whole extent, the ends are half the smaller side.
class CapsuleCollider2D final : public Collider2D {
 public:
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) {
    size_ = size;
    MarkShapeDirty();
  }
  CapsuleDirection2D Direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D d) {
    direction_ = d;
    MarkShapeDirty();
  }

 protected:
  void BuildShapes(detail::Shape2DSink& sink) const override;

 private:
  Vector2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
