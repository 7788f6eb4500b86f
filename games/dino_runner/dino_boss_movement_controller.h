#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

// Moves a boss after the boss lane point with the runner's kind of per-axis pursuit, turning to face it.
class DINO_BossMovementController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> localRotationPoint;
  // Per second: x along right, y along up, z along forward.
  engine::Vector3 lerpSpeed{3, 3, 3};
  float rotationLerp = 5;
  bool autoRotation = true;

  // The boss lane point, or null.
  engine::Transform* CurrentTargetPoint() const;
  void Init() {}
  void DoUpdate();
  void JumpToTarget();
  void EnableAutoRotation() { autoRotation = true; }
  void DisableAutoRotation() { autoRotation = false; }
};
