#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

class b2Body;

namespace engine {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// Freeze flags, combinable with |.
enum RigidbodyConstraints2D : uint8_t {
  kConstraints2DNone = 0,
  kFreezePositionX2D = 1,
  kFreezePositionY2D = 2,
  kFreezeRotation2D = 4,
  kFreezePosition2D = kFreezePositionX2D | kFreezePositionY2D,
  kFreezeAll2D = kFreezePosition2D | kFreezeRotation2D,
};

// A body in the 2D world of its object's scene (the x-y plane; z stays as the transform has it). Colliders on its
// object and on children without a body of their own attach to it. Values set before the body joins its world are
// kept and applied then. Angles in degrees, angular velocity in degrees per second.
class Rigidbody2D final : public Component {
 public:
  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  // A body that is not simulated takes part in nothing but keeps its velocity for when it is again.
  bool Simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  Vector2 Velocity() const;
  void SetVelocity(Vector2 v);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // 1 by default, whatever the colliders' sizes.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  // Linear and angular damping: v *= 1 / (1 + dt * drag) each step.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  uint8_t Constraints() const { return constraints_; }
  void SetConstraints(uint8_t constraints);
  bool FreezeRotation() const { return (constraints_ & kFreezeRotation2D) != 0; }
  void SetFreezeRotation(bool freeze);

  // The body's pose; setting it is a teleport that keeps the velocity.
  Vector2 Position() const;
  void SetPosition(Vector2 p);
  float Rotation() const;
  void SetRotation(float degrees);
  // Kinematic bodies reach the pose in the next step with the velocity that takes; other bodies teleport there.
  void MovePosition(Vector2 p);
  void MoveRotation(float degrees);

  // Force: applied over the next step (dv = F dt / m). Impulse: changes the velocity now (dv = J / m).
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
  // In radians: an angular impulse J changes the angular velocity by J / inertia radians per second.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  bool IsAwake() const;
  void WakeUp();
  // A body allowed to sleep stops being simulated while it rests, until something touches or moves it.
  bool SleepingAllowed() const { return sleepingAllowed_; }
  void SetSleepingAllowed(bool allowed);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld2D;
  void Leave();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  bool sleepingAllowed_ = true;
  float gravityScale_ = 1;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  uint8_t constraints_ = kConstraints2DNone;
  // Kept while the body is outside a world.
  Vector2 velocity_;
  float angularVelocity_ = 0;
  Vector2 pendingMove_;
  float pendingMoveRotation_ = 0;
  bool hasPendingMove_ = false;
  bool hasPendingMoveRotation_ = false;
  Vector2 pendingForce_;
  Vector2 frozenAt_;
  float pendingTorque_ = 0;
  bool massDirty_ = true;
  // The pose last written to or read from the transform; a difference means code moved it.
  Vector3 syncedPosition_;
  Quaternion syncedRotation_;
  float syncedAngle_ = 0;
  // The transform change tick at which the synced pose was last the transform's.
  uint64_t syncedAt_ = 0;

  PhysicsWorld2D* world_ = nullptr;
  b2Body* body_ = nullptr;
};

}  // namespace engine
