#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

// Steers the runner toward its current lane point, closing the gap along the pivot's forward, right and up axes
// at their own strengths, and turns the pivot toward the point.
class DINO_PlayerMovementController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> localRotationPoint;
  float minDitanceToTargetRotation = 0.5f;
  // Per second: x along right, y along up, z along forward.
  engine::Vector3 lerpSpeed{10, 10, 10};
  float rotationLerp = 5;
  int currentTargetPointIndex = 0;
  engine::Quaternion targetRotation;

  // The transform of the current lane point, or null.
  engine::Transform* CurrentTargetPoint() const;
  void SetTargetPoitnIntex(int i);
  void Init(int startIndex) { SetTargetPoitnIntex(startIndex); }
  void DoUpdate();
};
