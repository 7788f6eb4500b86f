#pragma once
#include <memory>

#include "engine/curve/animation_curve.h"
#include "engine/math/vector3.h"

// A shake as data: amplitudes along the camera's right and up and of its field of view (degrees), the noise speed,
// and the strength over the shake's progress.
struct CameraShakePreset {
  engine::Vector3 amount{1, 1, 0};
  float duration = 1;
  float speed = 10;
  // Full strength at the start, nothing at the end.
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
  // Each frame the camera moves by the change of the offset, so nothing accumulates.
  bool deltaMovement = true;
};

using CameraShakePresetPtr = std::shared_ptr<const CameraShakePreset>;
