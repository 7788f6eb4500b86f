/*
 * Holds the spin state: SetAngle sets the speed and starts the turning, while StopRotating only
 * clears the flag.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

// The spin of a ball in flight.
class HoopRotateBall : public engine::MonoBehaviour {
 public:
  float angleRotate = 0;
  bool isRotating = false;
  engine::Ref<engine::Transform> mMeshtransform;
  bool RandomRotation = false;
  // Used only with RandomRotation, in which case Start replaces this default.
  engine::Vector3 RandomRotationVector{1, 1, 1};

  void StopRotating() { isRotating = false; }
  void SetAngle(float angle) {
    angleRotate = angle;
    isRotating = true;
  }

  void Start() override;
  void Update() override;
};
