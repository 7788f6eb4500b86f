/*
 * A box given by its full size and a centre offset. Each setter marks the shape dirty in the base,
 * which tells the world if the collider is in one.
 */
#pragma once
#include "engine/physics3d/collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 c) {
    center_ = c;
    MarkShapeDirty();
  }
  // The whole extent.
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 s) {
    size_ = s;
    MarkShapeDirty();
  }

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 ShapeCentre() const override { return center_; }

 private:
  Vector3 center_;
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
