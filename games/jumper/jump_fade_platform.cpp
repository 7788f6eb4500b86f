/*
 * Runs two phases on one timer once broke is set: a wait, then a FadeStep each frame until the
 * object is destroyed.
 */
#include "games/jumper/jump_fade_platform.h"

#include <algorithm>

#include "engine/core/runtime.h"

void JumpFadePlatform::Update() {
  if (!broke) return;
  const float dt = engine::Rt().time.DeltaTime();
  if (!toFade) {
    elapsed_ += dt;
    if (elapsed_ < timeBeforeFading) return;
    toFade = true;
    // The timer now measures the fade; without the restart the alpha would begin partly or wholly
    // faded.
    elapsed_ = 0;
  }
  FadeStep(dt);
}

void JumpFadePlatform::FadeStep(float dt) {
  // The alpha follows one second whatever timeToFade is.
  const float alpha = std::min(1 - std::min(elapsed_, 1.0f), 1.0f);
  if (edgeCollider2D && edgeCollider2D->Enabled()) edgeCollider2D->SetEnabled(false);
  // Advanced after the alpha is taken, so the first fade frame is still opaque.
  elapsed_ += dt;
  if (srPlatform) {
    engine::Material& material = srPlatform->material();
    engine::Color colour = material.HasProperty("_Color") ? material.color() : engine::Color::white();
    colour.a = alpha;
    material.SetMainColor(colour);
  }
  if (elapsed_ >= timeToFade) engine::Destroy(gameObject);
}
