/*
 * Ties a collider's life to the 3D physics world of its scene: enabling adds it, while disabling,
 * destroying or deleting takes it out. Property changes only mark the shape and notify the world.
 * Queries about the body or bounds use the stored state when there is one and otherwise work from
 * the transform.
 */
#include "engine/physics3d/collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/physics_world_3d.h"
#include "engine/physics3d/raycast_hit.h"
#include "engine/physics3d/rigidbody.h"

namespace engine {

using namespace bullet_convert;

Collider::Collider() = default;
Collider::~Collider() { Leave(); }

void Collider::OnEnable() { gameObject.GetScene().System<PhysicsWorld3D>().Add(*this); }
void Collider::OnDisable() { Leave(); }
void Collider::OnDestroy() { Leave(); }

void Collider::Leave() {
  if (world_) world_->Remove(*this);
}

void Collider::MarkShapeDirty() {
  shapeDirty_ = true;
  if (world_) world_->ShapeChanged(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  // Setting the same value again returns early and causes no rebuild.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  MarkShapeDirty();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  material_ = material;
  hasMaterial_ = true;
}

Rigidbody* Collider::AttachedRigidbody() const {
  // The stored body is used only while the collider is in a world and its shape is up to date;
  // otherwise the hierarchy is searched.
  if (world_ && !shapeDirty_) return attached_;
  return gameObject.GetComponentInParent<Rigidbody>();
}

Bounds Collider::GetBounds() const {
  Vector3 scale = transform.LossyScale();
  std::unique_ptr<btCollisionShape> owned;
  const btCollisionShape* shape = shape_.get();
  if (!shape) {
    // Without a built shape a temporary one is made, freed on return.
    owned = BuildShape(scale);
    shape = owned.get();
  }
  Quaternion q = transform.Rotation();
  // The centre is scaled before it is rotated: centre (1, 0, 0) at scale 2, unrotated, shifts the
  // box by 2 along x.
  btTransform pose = Pose(transform.Position() + q * Vector3::Scale(ShapeCentre(), scale), q);
  btVector3 lo, hi;
  shape->getAabb(pose, lo, hi);
  Bounds b;
  b.center = V((lo + hi) * 0.5f);
  b.extents = V((hi - lo) * 0.5f);
  return b;
}

Collision::Collision(Collider& other, Collider& own)
    : collider(other),
      thisCollider(own),
      rigidbody(other.AttachedRigidbody()),
      gameObject(other.gameObject),
      transform(other.transform) {}

Rigidbody* RaycastHit::GetRigidbody() const {
  Collider* c = collider.Get();
  return c ? c->AttachedRigidbody() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
  Collider* c = collider.Get();
  return c ? &c->transform : nullptr;
}

}  // namespace engine
