#pragma once
#include "engine/core/component.h"
#include "engine/curve/animation_curve.h"

// Squashes its object's height along animSlice and destroys the object after maxTime scaled seconds.
class NinjaSliceAnim : public engine::MonoBehaviour {
 public:
  engine::AnimationCurve animSlice;
  float timeElapse = 0;
  float maxTime = 0.5f;

  void Update() override;

 private:
  bool ending_ = false;
};
