#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/curve/animation_curve.h"

// Developer motion test: swings its object along x by a curve.
class HoopDebugBall : public engine::MonoBehaviour {
 public:
  bool action = true;
  engine::AnimationCurve curve;
  float time = 0;
  int32_t multiply = 1;
  void Update() override;
};
