#pragma once
#include "engine/core/component.h"
#include "engine/curve/animation_curve.h"

// The ripple that runs through the hoop when a basket is scored.
class HoopShaderScript : public engine::MonoBehaviour {
 public:
  float currentTime = 0;
  float maxTime = 1.75f;
  float maxNoise = 10;
  float timeScale = 3;
  engine::AnimationCurve mCurve;

  void LauchHoop();
  engine::Routine MoveHoopShader();
};
