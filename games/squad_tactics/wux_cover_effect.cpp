/*
 * Sets a highlight tile's look at once or by a fade.
 */
#include "games/squad_tactics/wux_cover_effect.h"

#include "engine/tween/render_tweens.h"

void WUX_CoverEffect::SetupAlpha(int a) { effectRenderer->color.a = static_cast<float>(a); }

// Replaces the alpha too, so one set earlier is lost.
void WUX_CoverEffect::SetupColor(engine::Color color) { effectRenderer->color = color; }

void WUX_CoverEffect::SetupEffect(float targetAlpha, float riseAlphaDuration) {
  currentFadeTween.Kill();
  currentFadeTween = engine::Tweens::Fade(*effectRenderer, targetAlpha, riseAlphaDuration);
}
