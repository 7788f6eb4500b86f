#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

// One pooled highlight tile.
class WUX_CoverEffect : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::SpriteRenderer> effectRenderer;
  engine::Tween currentFadeTween;

  void SetupAlpha(int a);
  void SetupColor(engine::Color color);
  // Stops the running fade and fades to the alpha over the duration.
  void SetupEffect(float targetAlpha, float riseAlphaDuration);
};
