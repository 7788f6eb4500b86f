/*
 * Inserts each event at its sorted place by binary search; upper_bound lands behind events of
 * equal time.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddEvent(AnimationEvent e) {
  auto pos = std::upper_bound(events_.begin(), events_.end(), e.time,
                              [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(pos, std::move(e));
}

}  // namespace engine
