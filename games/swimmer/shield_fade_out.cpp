/*
 * Once started, drives the sprite's alpha from a curve, then resets itself so that it can be
 * started again.
 */
#include "games/swimmer/shield_fade_out.h"

#include "engine/core/runtime.h"

void ShieldFadeOut::Start() { mSprite = GetComponent<engine::SpriteRenderer>(); }

void ShieldFadeOut::Update() {
  if (!isStarted) return;
  timeElapsed += engine::Rt().time.DeltaTime();
  if (engine::SpriteRenderer* sprite = mSprite.Get()) {
    engine::Color c = sprite->color;
    c.a = acFadeOut.Evaluate(timeElapsed);
    sprite->color = c;
  }
  // Checked after the alpha is written, so the last frame still gets its curve value.
  if (timeElapsed >= maxFadeTime) {
    isStarted = false;
    timeElapsed = 0;
  }
}
