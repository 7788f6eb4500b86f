#pragma once
#include "engine/physics3d/collider.h"

namespace engine {

// Height is the whole length, ends included (never less than the diameter); direction 0, 1, 2 is the x, y, z axis.
class CapsuleCollider final : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 c) {
    center_ = c;
    MarkShapeDirty();
  }
  float Radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    MarkShapeDirty();
  }
  float Height() const { return height_; }
  void SetHeight(float h) {
    height_ = h;
    MarkShapeDirty();
  }
  int Direction() const { return direction_; }
  void SetDirection(int axis) {
    direction_ = axis < 0 || axis > 2 ? 1 : axis;
    MarkShapeDirty();
  }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 ShapeCentre() const override { return center_; }

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace engine
