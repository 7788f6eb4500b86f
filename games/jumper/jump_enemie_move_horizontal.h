#pragma once
#include "engine/core/component.h"
#include "engine/curve/animation_curve.h"

// A patrolling enemy: the same back and forth as a sliding platform, one step unit per second.
class JumpEnemieMoveHorizontal : public engine::MonoBehaviour {
 public:
  bool isMovingHorizontal = false;
  bool isAlive = true;
  float maxTime = 1.5f;
  bool goingRight = true;
  float currentStep = 0;
  engine::AnimationCurve curve;
  float timeElapsed = 0;

  void Update() override;
};
