#pragma once
#include "engine/core/component.h"
#include "engine/curve/animation_curve.h"
#include "engine/math/vector3.h"

// A background planet drifting back and forth along its curve of x over time, from a random point of it.
class JumpParallaxPlanet : public engine::MonoBehaviour {
 public:
  engine::AnimationCurve animCurve;
  float speed = 2;
  float timeElasped = 0;
  bool isActive = true;
  bool isReverse = false;
  engine::Vector3 pos;

  void Start() override;
  void Update() override;

 private:
  float maxTime_ = 0;
};
