#pragma once
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/collider_2d.h"

namespace engine {

class Transform;

// A query's hit; reads false when nothing was hit (then point and normal are zero).
struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  // Of the cast's length.
  float fraction = 0;

  explicit operator bool() const { return collider.Get() != nullptr; }
  Rigidbody2D* Rigidbody() const;
  Transform* GetTransform() const;
};

}  // namespace engine
