#pragma once
#include "engine/core/component.h"
#include "engine/curve/animation_curve.h"

// The bubble's wobble: its scale follows two curves over a short loop.
class ShieldBlopBlop : public engine::MonoBehaviour {
 public:
  engine::AnimationCurve acBlopHorizontal;
  engine::AnimationCurve acBlopVertical;
  float timeElapsed = 0;
  float maxTime = 0.2f;

  void Update() override;
};
