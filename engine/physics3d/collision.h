#pragma once
#include <array>

#include "engine/math/vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point;
  // Points from the other collider toward the receiver's own (the way the receiver is pushed).
  Vector3 normal;
  // Negative while overlapping.
  float separation = 0;
};

// What a collision callback receives; valid for the call only. `collider`, `rigidbody`, `gameObject` and
// `transform` are the other side's; `thisCollider` is the receiver's own.
class Collision {
 public:
  static constexpr int kMaxContacts = 4;
  Collision(Collider& other, Collider& own);

  Collider& collider;
  Collider& thisCollider;
  Rigidbody* rigidbody;
  GameObject& gameObject;
  Transform& transform;
  // The other side's velocity minus the receiver's, taken before the step resolved the contact (on enter) or
  // after the step (on stay). A ball dropped on the ground gives the ground a negative y.
  Vector3 relativeVelocity;
  int contactCount = 0;
  std::array<ContactPoint, kMaxContacts> contacts{};

  const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace engine
