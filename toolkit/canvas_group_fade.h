#pragma once
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

// A tween of a canvas group's alpha; it stops safely with the group.
inline engine::Tween FadeCanvasGroup(engine::CanvasGroup& group, float to, float duration) {
  engine::CanvasGroup* g = &group;
  return engine::Tweens::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration).SetTarget(group);
}
