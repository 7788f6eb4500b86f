/*
 * Holds the settings of a 2D body and passes changes straight on to Box2D while a body exists.
 * Enabling the component adds it to its scene's PhysicsWorld2D, whose sync creates body_; until
 * then setters only store values, and reads of pose and velocity fall back to the transform and
 * the stored fields. Mass changes are only flagged here for the world's next sync, while kinematic
 * moves and forces given without a body wait in pending fields for its next step.
 */
#include "engine/physics2d/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics2d/box2d_convert.h"
#include "engine/physics2d/physics_world_2d.h"

namespace engine {

using namespace box2d_convert;

Rigidbody2D::Rigidbody2D() { SetEnabledSwitchless(); }

Rigidbody2D::~Rigidbody2D() { Leave(); }

void Rigidbody2D::OnEnable() { gameObject.GetScene().System<PhysicsWorld2D>().Add(*this); }
void Rigidbody2D::OnDisable() { Leave(); }
void Rigidbody2D::OnDestroy() { Leave(); }

// Disabling, destroying and the destructor can all arrive here for one component; a null world_
// makes the call do nothing.
void Rigidbody2D::Leave() {
  if (world_) world_->Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type_ == type) return;
  type_ = type;
  if (!body_) return;
  body_->SetType(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                 : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                      : b2_staticBody);
  // Box2D recomputes mass from the fixtures on a type change, so the component's mass has to be
  // applied again.
  massDirty_ = true;
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_) body_->SetEnabled(simulated);
}

// The step does not keep velocity_ up to date, so a live body is the one to ask.
Vector2 Rigidbody2D::Velocity() const { return body_ ? V(body_->GetLinearVelocity()) : velocity_; }

// Frozen axes are dropped before storing, so the rule also holds for a body not yet created.
void Rigidbody2D::SetVelocity(Vector2 v) {
  if (constraints_ & kFreezePositionX2D) v.x = 0;
  if (constraints_ & kFreezePositionY2D) v.y = 0;
  velocity_ = v;
  if (!body_) return;
  body_->SetLinearVelocity(B(v));
  if (v.x != 0 || v.y != 0) body_->SetAwake(true);
}

float Rigidbody2D::AngularVelocity() const { return body_ ? body_->GetAngularVelocity() * kDeg : angularVelocity_; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (FreezeRotation()) degreesPerSecond = 0;
  angularVelocity_ = degreesPerSecond;
  if (!body_) return;
  body_->SetAngularVelocity(degreesPerSecond * kRad);
  if (degreesPerSecond != 0) body_->SetAwake(true);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (!body_) return;
  body_->SetGravityScale(scale);
  body_->SetAwake(true);
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = mass;
  massDirty_ = true;
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(uint8_t constraints) {
  constraints_ = constraints;
  if (!body_) return;
  // Changing this flag makes Box2D reset the mass data, hence the dirty mark below.
  body_->SetFixedRotation(FreezeRotation());
  massDirty_ = true;
  // Passing the current velocity through the setter strips newly frozen axes: (3, 4) with x frozen
  // becomes (0, 4).
  SetVelocity(Velocity());
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? (constraints_ | kFreezeRotation2D) : (constraints_ & ~kFreezeRotation2D));
}

Vector2 Rigidbody2D::Position() const { return body_ ? V(body_->GetPosition()) : Vector2(transform.Position()); }

void Rigidbody2D::SetPosition(Vector2 p) {
  Vector3 cur = transform.Position();
  transform.SetPosition(Vector3(p.x, p.y, cur.z));
  if (!body_) return;
  body_->SetTransform(B(p), body_->GetAngle());
  body_->SetAwake(true);
  // Recording the read-back stops the next sync from taking this for a separate move by code.
  syncedPosition_ = transform.Position();
}

float Rigidbody2D::Rotation() const {
  return body_ ? body_->GetAngle() * kDeg : ZAngle(transform.Rotation()) * kDeg;
}

void Rigidbody2D::SetRotation(float degrees) {
  Vector3 e = transform.EulerAngles();
  transform.SetRotation(Quaternion::Euler(e.x, e.y, degrees));
  if (!body_) return;
  // The body takes the degrees as given, so 450 reads back as about 450 from Rotation() while the
  // transform shows a quarter turn.
  body_->SetTransform(body_->GetPosition(), degrees * kRad);
  body_->SetAwake(true);
  syncedRotation_ = transform.Rotation();
}

// Only stored for kinematic bodies; a second call before the step replaces the first, and Simulate
// turns the target into a velocity.
void Rigidbody2D::MovePosition(Vector2 p) {
  if (type_ != RigidbodyType2D::Kinematic || !body_) {
    SetPosition(p);
    return;
  }
  pendingMove_ = p;
  hasPendingMove_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (type_ != RigidbodyType2D::Kinematic || !body_) {
    SetRotation(degrees);
    return;
  }
  pendingMoveRotation_ = degrees;
  hasPendingMoveRotation_ = true;
}

// Forces act over the coming step, impulses at once: an impulse of 6 on mass 2 adds 3 to the
// velocity. Without a body the same division is done on the stored velocity, with the mass floor
// ApplyMass uses.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force) {
    if (body_)
      body_->ApplyForceToCenter(B(force), true);
    else
      pendingForce_ += force;
    return;
  }
  if (body_)
    body_->ApplyLinearImpulseToCenter(B(force), true);
  else
    velocity_ += force / (mass_ > 1e-4f ? mass_ : 1e-4f);
  // The impulse bypassed SetVelocity, so frozen axes are cleared here. Forces need no such step,
  // as Simulate holds frozen axes itself.
  if (constraints_ & kFreezePosition2D) SetVelocity(Velocity());
}

// Turns the force from the body's axes to the world's: at 90 degrees (1, 0) becomes (0, 1).
void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
  float a = Rotation() * kRad;
  float c = std::cos(a), s = std::sin(a);
  AddForce(Vector2(c * force.x - s * force.y, s * force.x + c * force.y), mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
  if (type_ != RigidbodyType2D::Dynamic) return;
  // Without a body there is no centre of mass to measure a lever from, so the force only pushes
  // and does not turn.
  if (!body_) {
    AddForce(force, mode);
    return;
  }
  if (mode == ForceMode2D::Force)
    body_->ApplyForce(B(force), B(position), true);
  else
    body_->ApplyLinearImpulse(B(force), B(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (type_ != RigidbodyType2D::Dynamic || FreezeRotation()) return;
  if (mode == ForceMode2D::Force) {
    if (body_)
      body_->ApplyTorque(torque, true);
    else
      pendingTorque_ += torque;
    return;
  }
  if (body_) body_->ApplyAngularImpulse(torque, true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
  sleepingAllowed_ = allowed;
  if (body_) body_->SetSleepingAllowed(allowed);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

}  // namespace engine
