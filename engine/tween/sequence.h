#pragma once
#include "engine/tween/tween.h"

namespace engine {

// A timeline of tweens, intervals and callbacks, played as one tween. Build it in the frame it is made; a tween
// added to it leaves the running list and is driven by the sequence (its own delay and loops count, infinite loops
// play once). A tween's start value is read when the sequence reaches it, so chained moves go on from each other.
// A speed-based tween's length is fixed when it is added, from its From value (or the value at that moment).
// Callbacks fire when the playhead passes them going forwards; restart loops fire them again.
class Sequence : public TweenOps<Sequence> {
 public:
  Sequence() = default;
  Sequence(uint32_t slot, uint32_t generation) : TweenOps(slot, generation) {}

  static Sequence Create();

  // At the end of the timeline.
  Sequence Append(const TweenHandle& tween) const;
  // At the start of the last tween added.
  Sequence Join(const TweenHandle& tween) const;
  // At a time; the timeline grows to hold it.
  Sequence Insert(float atPosition, const TweenHandle& tween) const;
  // At the start, moving everything else later.
  Sequence Prepend(const TweenHandle& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(TweenCallback callback) const;
  Sequence InsertCallback(float atPosition, TweenCallback callback) const;

  operator Tween() const { return Tween(slot_, generation_); }  // NOLINT
};

}  // namespace engine
