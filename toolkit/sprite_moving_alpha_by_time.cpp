/*
 * Start takes the loop length from the curve's last key, or switches the component off when there
 * are no keys; Update then advances and wraps the time.
 */
#include "toolkit/sprite_moving_alpha_by_time.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

void SpriteMovingAlphaByTime::Start() {
  if (animCurve.Length() > 0) {
    maxTime = animCurve.LastKeyTime();
  } else {
    engine::Debug::LogError("No Animation Curve");
    isActive = false;
  }
}

void SpriteMovingAlphaByTime::Update() {
  if (!isActive) return;
  timeElapsed += engine::Rt().time.DeltaTime();
  // Wrapping restarts at exactly 0 and drops any overshoot.
  if (timeElapsed >= maxTime) timeElapsed = 0;
  if (engine::SpriteRenderer* r = mSpriteRenderer.Get()) r->color.a = animCurve.Evaluate(timeElapsed);
}
