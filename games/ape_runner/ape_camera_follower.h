#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "toolkit/mono_singleton.h"

namespace Vinebrook {

// Follows the running ape late in each frame, a lead ahead of it at a fixed height, with critically damped
// smoothing; it stops where it is once the target is cleared.
class ApeCameraFollower : public MonoSingleton<ApeCameraFollower> {
 public:
  engine::Vector3 offset;
  float lerpStrenght = 10;
  engine::Ref<engine::Transform> target;
  engine::Vector3 velocity;

  void SetTarget(engine::Transform* value) { target = value; }
  void LateUpdate() override;
};

}  // namespace Vinebrook
