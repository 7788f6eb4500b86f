#pragma once
#include "engine/core/component.h"
#include "engine/curve/animation_curve.h"
#include "engine/math/vector3.h"

// The dip of a platform under a bounce: for maxTime its height moves by the curve each frame, then it eases back
// to its rest height.
class JumpPlatformJumpedAnimation : public engine::MonoBehaviour {
 public:
  engine::AnimationCurve animCurve;
  float maxTime = 0.2f;
  float timeElasped = 0;
  float speed = 10;
  bool isJumped = false;
  engine::Vector3 oldPos;

  bool Repositioning() const { return repositioning_; }

  void Start() override;
  void Update() override;

 private:
  bool repositioning_ = false;
};
