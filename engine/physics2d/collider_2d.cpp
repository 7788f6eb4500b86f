/*
 * Ties a collider to its scene's 2D physics world: enabling adds it, while disabling, destroying
 * or destructing takes it out. Setters that affect the built shape only flag it and notify the
 * world, if there is one.
 */
#include "engine/physics2d/collider_2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

Collider2D::~Collider2D() { Leave(); }

void Collider2D::OnEnable() { gameObject.GetScene().System<PhysicsWorld2D>().Add(*this); }
void Collider2D::OnDisable() { Leave(); }
void Collider2D::OnDestroy() { Leave(); }

void Collider2D::Leave() {
  if (world_) world_->Remove(*this);
}

void Collider2D::MarkShapeDirty() {
  shapeDirty_ = true;
  if (world_) world_->ShapeChanged(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  MarkShapeDirty();
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  MarkShapeDirty();
}

void Collider2D::SetUsedByEffector(bool used) {
  // The early return keeps the world's tally right: setting true twice must add only one. The
  // contact callbacks skip their one-way checks while that tally is zero.
  if (usedByEffector_ == used) return;
  usedByEffector_ = used;
  if (world_) world_->effectorColliders_ += used ? 1 : -1;
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  MarkShapeDirty();
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  MarkShapeDirty();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  // The cached body is used only while the shape is up to date; otherwise the hierarchy is
  // searched afresh.
  if (world_ && !shapeDirty_) return attached_;
  return gameObject.GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  for (const b2Fixture* f : fixtures_)
    if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
  return false;
}

}  // namespace engine
