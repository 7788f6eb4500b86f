/*
 * Holds a sphere's centre and radius and marks the shape dirty when either is set, since a Bullet
 * shape already built keeps the radius it was given.
 */
#pragma once
#include "engine/physics3d/collider.h"

namespace engine {

class SphereCollider final : public Collider {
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

 protected:
  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 ShapeCentre() const override { return center_; }

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
