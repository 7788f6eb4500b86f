#pragma once
#include "engine/core/component.h"
#include "engine/curve/animation_curve.h"

// A platform sliding side to side: its step runs back and forth between -maxTime and maxTime and its world x
// follows the curve of the step.
class JumpMovingHorizontal : public engine::MonoBehaviour {
 public:
  bool isMovingHorizontal = false;
  float maxTime = 1.5f;
  bool goingRight = true;
  float currentStep = 0;
  float speed = 2;
  engine::AnimationCurve curve;
  float timeElapsed = 0;

  // Slides after a random wait of up to 2 s.
  void StartMoving();
  void SetSpeedPlatform(float speedValue) { speed = speedValue; }

  void Update() override;

  engine::Routine WaitAndMove(float seconds);
};
