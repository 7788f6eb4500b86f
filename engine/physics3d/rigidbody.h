#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/recycled_memory.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class btCollisionShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld3D;

// Force: over the next step, dv = F dt / m. Acceleration: dv = a dt. Impulse: now, dv = J / m. VelocityChange:
// now, dv = v.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Freeze flags in world axes, combinable with |.
enum RigidbodyConstraints : uint8_t {
  kConstraintsNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

// A body in the 3D world of its object's scene. Colliders on its object and on children without a body of their
// own attach to it. Values set before it joins the world are kept and applied then. Angular velocity is in
// radians per second (it feeds cross products such as the Magnus force); rotations are quaternions.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  void SetMass(float mass);
  // v *= 1 / (1 + dt * drag) each step; likewise for angular drag.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  // A kinematic body follows its transform (or MovePosition) and pushes dynamic bodies without being pushed.
  bool IsKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  uint8_t Constraints() const { return constraints_; }
  void SetConstraints(uint8_t constraints);
  bool FreezeRotation() const { return (constraints_ & kFreezeRotation) == kFreezeRotation; }
  void SetFreezeRotation(bool freeze);
  CollisionDetectionMode GetCollisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);

  Vector3 Velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(Vector3 radiansPerSecond);

  // The body's pose; setting it is a teleport that keeps the velocity.
  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(Quaternion q);
  // Kinematic bodies reach the pose in the next step with the velocity that takes; others teleport.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // In the body's local axes.
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // A push away from `position`, applied at the body's centre. With d the distance from `position` to the
  // body's position: nothing when radius > 0 and d > radius; otherwise the magnitude is
  // explosionForce * (1 - d / radius) (just explosionForce when radius <= 0) along the direction from
  // position - (0, upwardsModifier, 0) to the body (straight up when they coincide).
  void AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();
  // Slower than this (m/s; turning, 1.25 times it in rad/s) for a moment, the body sleeps; 0 keeps it awake.
  float SleepThreshold() const { return sleepThreshold_; }
  void SetSleepThreshold(float speed);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld3D;
  void Leave();
  void ApplyVelocityChange(Vector3 dv, bool angular);

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  float sleepThreshold_ = 0.8f;
  bool kinematic_ = false;
  uint8_t constraints_ = kConstraintsNone;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  // Kept while the body is outside a world.
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Vector3 pendingForce_;
  Vector3 pendingTorque_;
  Vector3 movePosition_;
  Quaternion moveRotation_;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  // The pose last written to or read from the transform; a difference means code moved it.
  Vector3 syncedPosition_;
  Quaternion syncedRotation_;
  // The transform change tick at which the synced pose was last the transform's.
  uint64_t syncedAt_ = 0;

  PhysicsWorld3D* world_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  // A compound of the solid colliders, or an empty stand-in; null when one collider's shape serves directly.
  std::unique_ptr<btCollisionShape> ownedShape_;
  // The solid colliders that make up the body, in child order.
  RecycledVector<Collider*> parts_;  // bodies spawn while a match plays
  bool shapeDirty_ = true;
  bool inWorld_ = false;
  bool queued_ = false;
};

}  // namespace engine
