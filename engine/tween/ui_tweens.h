/*
 * Builds fades, colour changes and fills on the generic To and Alpha makers. The lambdas hold
 * plain pointers, so each maker ends with SetTarget, which also lets Kill find the tween by its
 * element.
 */
#pragma once
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine::Tweens {

// UI fades and fills; each tween targets the element it changes.
inline Tween Fade(CanvasGroup& group, float to, float duration) {
  CanvasGroup* g = &group;
  return To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration).SetTarget(group);
}

// Images and texts alike.
inline Tween Fade(Graphic& graphic, float to, float duration) {
  Graphic* g = &graphic;
  return Alpha([g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration).SetTarget(graphic);
}

// Writes alpha too, so it competes with a Fade running on the same graphic.
inline Tween ColorTo(Graphic& graphic, Color to, float duration) {
  Graphic* g = &graphic;
  return To([g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration).SetTarget(graphic);
}

inline Tween FillAmount(Image& image, float to, float duration) {
  Image* i = &image;
  return To([i] { return i->fillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, duration).SetTarget(image);
}

}  // namespace engine::Tweens
