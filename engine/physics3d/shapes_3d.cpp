/*
 * Turns box, sphere and capsule settings into Bullet shapes at a given scale. Signs are dropped
 * and half extents and radii are held at kMinSize or more, so zero or negative sizes still give a
 * valid shape.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/sphere_collider.h"

namespace engine {
namespace {
constexpr float kMinSize = 1e-4f;
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
  Vector3 h = Vector3::Scale(Abs(size_), Abs(scale)) * 0.5f;
  auto box = std::make_unique<btBoxShape>(
      btVector3(std::max(h.x, kMinSize), std::max(h.y, kMinSize), std::max(h.z, kMinSize)));
  // A margin larger than the box would swallow it.
  float smallest = std::max(std::min({h.x, h.y, h.z}), kMinSize);
  // A box 0.06 thick has a smallest half extent of 0.03, which caps the margin at 0.015.
  if (box->getMargin() > smallest * 0.5f) box->setMargin(smallest * 0.5f);
  return box;
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
  Vector3 s = Abs(scale);
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2) becomes
  // 1.5.
  return std::make_unique<btSphereShape>(std::max(std::fabs(radius_) * std::max({s.x, s.y, s.z}), kMinSize));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
  Vector3 s = Abs(scale);
  float axisScale = s[direction_];
  float sideScale = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
  float r = std::max(std::fabs(radius_) * sideScale, kMinSize);
  // height_ includes both caps, but Bullet wants the part between them: height 2 with radius 0.5
  // leaves 1. A height below the diameter leaves 0, a plain sphere.
  float cylinder = std::max(std::fabs(height_) * axisScale - 2 * r, 0.0f);
  if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
  if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
  return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace engine
