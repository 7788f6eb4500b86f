#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/rigidbody.h"

namespace Vinebrook {

// One loose piece of a breakable object and where it belongs.
struct FracturedObjectPart {
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Vector3 initialLocalPosition;
  engine::Quaternion initialLocalRotation;

  // Back in place, at rest.
  void Reset() {
    if (engine::Transform* t = transform.Get()) {
      t->SetLocalPosition(initialLocalPosition);
      t->SetLocalRotation(initialLocalRotation);
    }
    if (engine::Rigidbody* b = rigidbody.Get()) {
      b->SetVelocity({});
      b->SetAngularVelocity({});
    }
  }
};

}  // namespace Vinebrook
