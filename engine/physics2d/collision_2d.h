#pragma once
#include <array>

#include "engine/math/vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vector2 point;
  // Points from the other collider toward the receiver's own (the way the receiver is pushed).
  Vector2 normal;
  // Negative while overlapping.
  float separation = 0;
};

// What a collision callback receives; valid for the call only. `collider`, `rigidbody`, `gameObject` and
// `transform` are the other side's; `otherCollider` and `otherRigidbody` the receiver's own.
class Collision2D {
 public:
  Collision2D(Collider2D& other, Collider2D& own);

  Collider2D& collider;
  Collider2D& otherCollider;
  Rigidbody2D* rigidbody;
  Rigidbody2D* otherRigidbody;
  GameObject& gameObject;
  Transform& transform;
  // The other side's velocity minus the receiver's at the contact, taken before the step resolved it (on enter)
  // or after the step (on stay). A body landing on a platform gives the platform a negative y.
  Vector2 relativeVelocity;
  int contactCount = 0;
  std::array<ContactPoint2D, 2> contacts{};
  bool enabled = true;

  const ContactPoint2D& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace engine
