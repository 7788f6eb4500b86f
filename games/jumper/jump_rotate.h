#pragma once
#include "engine/core/component.h"
#include "engine/curve/animation_curve.h"

// A spinning decoration: its z angle follows the curve over a looping time.
class JumpRotate : public engine::MonoBehaviour {
 public:
  engine::AnimationCurve acRotate;
  float speed = 1;
  float maxTime = 1.5f;
  float timeElapsed = 0;

  void Update() override;
};
