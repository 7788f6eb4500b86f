#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/render/sprite_renderer.h"

// Loops a sprite's alpha along a curve over the curve's length.
class SpriteMovingAlphaByTime : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
  engine::AnimationCurve animCurve;
  float maxTime = 1;
  float timeElapsed = 0;
  bool isActive = false;

  void Start() override;
  void Update() override;
};
