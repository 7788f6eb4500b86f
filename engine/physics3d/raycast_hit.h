#pragma once
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/collider.h"

namespace engine {

class Transform;

// A query's hit; the collider reads empty when nothing was hit.
struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;

  explicit operator bool() const { return collider.Get() != nullptr; }
  Rigidbody* GetRigidbody() const;
  Transform* GetTransform() const;
};

}  // namespace engine
