/*
 * Eases a canvas group's alpha to a target: Start takes the current alpha as the origin, and each
 * Tick adds frame time and writes the new alpha until the duration has passed.
 */
#include "games/maze_chase/group_fade.h"

#include <algorithm>

#include "engine/core/runtime.h"

void GroupFade::Start(engine::CanvasGroup* group, float to, float duration, engine::Ease ease, bool unscaled) {
  group_ = group;
  active_ = group != nullptr;
  if (!group) return;
  from_ = group->alpha;
  to_ = to;
  duration_ = duration;
  elapsed_ = 0;
  ease_ = ease;
  unscaled_ = unscaled;
}

bool GroupFade::Tick() {
  if (!active_) return false;
  engine::CanvasGroup* group = group_.Get();
  if (!group) {
    active_ = false;
    return false;
  }
  const engine::Time& time = engine::Rt().time;
  elapsed_ += unscaled_ ? time.UnscaledDeltaTime() : time.DeltaTime();
  // A duration of zero or less lands on the end value at the first Tick.
  const float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
  group->alpha = from_ + (to_ - from_) * engine::Easing::Evaluate(ease_, t);
  if (t < 1) return false;
  active_ = false;
  return true;
}
