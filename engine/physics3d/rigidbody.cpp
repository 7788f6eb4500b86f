/*
 * Stores a body's settings and motion as plain values and forwards them to a Bullet body while one
 * exists. OnEnable hands the component to its scene's world, and disabling, destroying and
 * destruction take it out again through Leave. Settings such as mass, constraints and the
 * kinematic flag are announced to the world through Changed, whereas velocity, pose and force
 * calls write to the Bullet body directly and wake it. Without a Bullet body, velocities and
 * forces wait in fields and poses go to the transform alone.
 */
#include "engine/physics3d/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/physics_world_3d.h"

namespace engine {

using namespace bullet_convert;

Rigidbody::Rigidbody() { SetEnabledSwitchless(); }

Rigidbody::~Rigidbody() { Leave(); }

void Rigidbody::OnEnable() { gameObject.GetScene().System<PhysicsWorld3D>().Add(*this); }
void Rigidbody::OnDisable() { Leave(); }
void Rigidbody::OnDestroy() { Leave(); }

// More than one path can end here for the same body, and a body that never joined a world has a
// null world_.
void Rigidbody::Leave() {
  if (world_) world_->Remove(*this);
}

namespace {
// Outside a world nobody needs telling: the new value simply stays in its field.
void Changed(PhysicsWorld3D* w, Rigidbody& b) {
  if (w) w->BodyChanged(b);
}
}  // namespace

void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  Changed(world_, *this);
}

// Negative drag is cut to 0 because it would make the step factor exceed 1 and speed the body up:
// 1 / (1 + 0.02 * -10) is 1.25.
void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }
void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  Changed(world_, *this);
}

namespace {
// Clears the components whose axis is frozen. Shift 0 tests the position flags 2, 4 and 8; shift 3
// moves the same test to the rotation flags, so y is checked against 4 << 3 = 32.
Vector3 Mask(Vector3 v, uint8_t c, int shift) {
  if (c & (2 << shift)) v.x = 0;
  if (c & (4 << shift)) v.y = 0;
  if (c & (8 << shift)) v.z = 0;
  return v;
}
}  // namespace

void Rigidbody::SetIsKinematic(bool kinematic) {
  // Repeating the current state must do nothing: a second call with true would otherwise wipe a
  // velocity stored for the release.
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (kinematic) {
    // A kinematic body only moves where it is put; a velocity set meanwhile waits for it to be dynamic again.
    velocity_ = angularVelocity_ = Vector3();
  } else if (body_) {
    // The stored velocities are masked again because the constraints may have changed since they
    // were set.
    body_->setLinearVelocity(B(Mask(velocity_, constraints_, 0)));
    body_->setAngularVelocity(B(Mask(angularVelocity_, constraints_, 3)));
  }
  Changed(world_, *this);
}

void Rigidbody::SetConstraints(uint8_t constraints) {
  constraints_ = constraints;
  Changed(world_, *this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  // Just the three rotation flags change, so position freezes survive: 2 | 16 becomes 114 when
  // frozen and 2 when released.
  SetConstraints(freeze ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  detection_ = mode;
  Changed(world_, *this);
}

// Bullet's value wins while its body exists; for a kinematic body that is not the velocity
// SetVelocity has stored.
Vector3 Rigidbody::Velocity() const { return body_ ? V(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(Vector3 v) {
  v = Mask(v, constraints_, 0);
  velocity_ = v;
  // A kinematic body stops here, with the value kept in the field for SetIsKinematic(false) to
  // apply.
  if (!body_ || kinematic_) return;
  body_->setLinearVelocity(B(v));
  // Setting a velocity does not wake a sleeping Bullet body, so without this the body would stay
  // where it is.
  body_->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const { return body_ ? V(body_->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::SetAngularVelocity(Vector3 w) {
  w = Mask(w, constraints_, 3);
  angularVelocity_ = w;
  if (!body_ || kinematic_) return;
  body_->setAngularVelocity(B(w));
  body_->activate(true);
}

Vector3 Rigidbody::Position() const {
  return body_ ? V(body_->getWorldTransform().getOrigin()) : transform.Position();
}

void Rigidbody::SetPosition(Vector3 p) {
  transform.SetPosition(p);
  if (!body_) return;
  btTransform xf = body_->getWorldTransform();
  xf.setOrigin(B(p));
  body_->setWorldTransform(xf);
  // Bullet keeps a second pose for interpolation; left alone, it would still hold the old place.
  body_->setInterpolationWorldTransform(xf);
  body_->activate(true);
  // Recording what the transform now reports keeps this teleport from looking like a move made by
  // other code. It is read back, not copied from p, so that rounding in the transform makes no
  // difference.
  syncedPosition_ = transform.Position();
}

Quaternion Rigidbody::Rotation() const {
  return body_ ? Q(body_->getWorldTransform().getRotation()) : transform.Rotation();
}

void Rigidbody::SetRotation(Quaternion q) {
  transform.SetRotation(q);
  if (!body_) return;
  btTransform xf = body_->getWorldTransform();
  xf.setRotation(B(transform.Rotation()));
  body_->setWorldTransform(xf);
  body_->setInterpolationWorldTransform(xf);
  body_->activate(true);
  syncedRotation_ = transform.Rotation();
}

void Rigidbody::MovePosition(Vector3 p) {
  if (!kinematic_ || !body_) {
    SetPosition(p);
    return;
  }
  // The flag marks a waiting target, since the zero vector is a valid one.
  movePosition_ = p;
  hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(Quaternion q) {
  if (!kinematic_ || !body_) {
    SetRotation(q);
    return;
  }
  moveRotation_ = q.normalized();
  hasMoveRotation_ = true;
}

// Going through the setters gives the change their masking, their storage without a Bullet body
// and their waking.
void Rigidbody::ApplyVelocityChange(Vector3 dv, bool angular) {
  if (angular)
    SetAngularVelocity(AngularVelocity() + dv);
  else
    SetVelocity(Velocity() + dv);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (kinematic_) return;
  // The floor keeps the impulse division finite for a zero or negative mass.
  float m = std::max(mass_, 1e-4f);
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
      // Bullet divides forces by mass, so an acceleration is multiplied by it first: 6 on mass 2
      // is passed as 12 and still gives 6.
      Vector3 f = mode == ForceMode::Force ? force : force * m;
      if (body_) {
        body_->applyCentralForce(B(f));
        body_->activate(true);
      } else {
        pendingForce_ += f;
      }
      break;
    }
    case ForceMode::Impulse: ApplyVelocityChange(force / m, false); break;
    case ForceMode::VelocityChange: ApplyVelocityChange(force, false); break;
  }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (kinematic_) return;
  // Without a Bullet body there is no centre of mass to measure the lever from, so the push acts
  // without turning.
  if (!body_) {
    AddForce(force, mode);
    return;
  }
  btVector3 rel = B(position) - body_->getCenterOfMassPosition();
  float m = std::max(mass_, 1e-4f);
  switch (mode) {
    case ForceMode::Force: body_->applyForce(B(force), rel); break;
    case ForceMode::Acceleration: body_->applyForce(B(force * m), rel); break;
    case ForceMode::Impulse: body_->applyImpulse(B(force), rel); break;
    case ForceMode::VelocityChange: body_->applyImpulse(B(force * m), rel); break;
  }
  body_->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      if (body_) {
        body_->applyTorque(B(torque));
        body_->activate(true);
      } else {
        pendingTorque_ += torque;
      }
      break;
    // The whole step's change is applied at once and bypasses inertia: 6 rad/s² with a step of
    // 1/60 s adds 0.1 rad/s.
    case ForceMode::Acceleration: ApplyVelocityChange(torque * Rt().time.FixedDeltaTime(), true); break;
    case ForceMode::Impulse:
      if (body_) {
        body_->applyTorqueImpulse(B(torque));
        body_->activate(true);
      } else {
        // No inertia is at hand without a Bullet body, so mass takes its place.
        ApplyVelocityChange(torque / std::max(mass_, 1e-4f), true);
      }
      break;
    case ForceMode::VelocityChange: ApplyVelocityChange(torque, true); break;
  }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  Vector3 at = Position();
  float d = Vector3::Distance(at, position);
  if (radius > 0 && d > radius) return;
  // The radius test above keeps this factor from going negative. Strength 10 at distance 3 in
  // radius 4 gives 2.5, and exactly at the radius it gives 0. The upward modifier lowers the
  // origin for the direction only, not for the distance.
  float magnitude = radius > 0 ? explosionForce * (1 - d / radius) : explosionForce;
  Vector3 dir = (at - (position - Vector3(0, upwardsModifier, 0))).normalized();
  if (dir.sqrMagnitude() == 0) dir = Vector3::up();
  AddForce(dir * magnitude, mode);
}

bool Rigidbody::IsSleeping() const { return body_ && !body_->isActive(); }

void Rigidbody::SetSleepThreshold(float speed) {
  sleepThreshold_ = std::max(speed, 0.0f);
  Changed(world_, *this);
}

void Rigidbody::WakeUp() {
  if (body_) body_->activate(true);
}

void Rigidbody::Sleep() {
  if (!body_ || kinematic_) return;
  // The velocities are cleared first, or the body would carry on with its old motion when woken.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
