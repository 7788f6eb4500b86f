/*
 * Holds the clock, curve and flag of a bubble fade; StartFade only raises the flag, and Update
 * does the fading.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/render/sprite_renderer.h"

// Fades the shield bubble along a curve once started.
class ShieldFadeOut : public engine::MonoBehaviour {
 public:
  float timeElapsed = 0;
  float maxFadeTime = 2;
  bool isStarted = false;
  // Read at timeElapsed seconds; the result becomes the alpha.
  engine::AnimationCurve acFadeOut;
  engine::Ref<engine::SpriteRenderer> mSprite;

  void Start() override;
  void Update() override;
  void StartFade() { isStarted = true; }
};
