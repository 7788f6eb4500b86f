#pragma once
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/rigidbody.h"
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// A spike: it kills the ape, or breaks off and flies away from an invincible one.
class ApeObstacleSpike : public InteractibleTrigger {
 public:
  engine::Ref<engine::Rigidbody> myRidigbody;
  engine::Vector3 pushDirection{0, 1, -1};
  engine::Vector2 pushForceMinMax{10, 15};
  engine::Vector3 initialLocalPosition;
  engine::Quaternion initialLocalRotation;

  void Break();
  void Restore() override;

 protected:
  void Interact(engine::Collider& other) override;
  void InitInternal() override;
};

}  // namespace Vinebrook
