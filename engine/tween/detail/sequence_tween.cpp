/*
 * Plays timed items against one timeline position. Add sorts them by start, Render compares the
 * position with lastPosition to choose the direction, and RenderItem maps it to a child's local
 * time.
 */
#include "engine/tween/detail/sequence_tween.h"

#include <algorithm>

namespace engine::detail {

SequenceTween::~SequenceTween() = default;

void SequenceTween::Add(double at, TweenBase* tween, TweenCallback callback) {
  Item item;
  item.at = std::max(0.0, at);
  item.tween = tween;
  item.callback = std::move(callback);
  // Items with equal times keep the order in which they were added.
  auto pos = std::upper_bound(items.begin(), items.end(), item.at, [](double t, const Item& i) { return t < i.at; });
  items.insert(pos, std::move(item));
  const double end = at + (tween ? tween->FullLength() : 0.0);
  duration = std::max(duration, end);
}

void SequenceTween::Shift(double by) {
  for (auto& i : items) i.at += by;
  duration += by;
  lastInsertAt += by;
}

bool SequenceTween::Startup() { return true; }

void SequenceTween::RenderItem(Item& item, double position, bool forward) {
  TweenBase& c = *item.tween;
  if (c.killed) return;
  const double local = position - item.at;
  const double clamped = std::clamp(local, 0.0, c.FullLength());
  if (clamped == item.lastLocal) return;
  if (!c.started) {
    // A child starts only while moving forwards and once its delay has passed; 1e-9 absorbs
    // rounding.
    if (!forward || local + 1e-9 < c.delay) return;
    if (!c.EnsureStarted(true)) return;
  }
  if (c.TargetDead()) return;
  item.lastLocal = clamped;
  c.Goto(std::max(0.0, clamped - c.delay), forward);
}

void SequenceTween::Render(double position, int) {
  const bool plain = ease == Ease::Linear && !EaseCurve();
  const double p = duration > 0 && !plain ? duration * EasedProgress(position) : position;
  const double prev = lastPosition;
  const bool forward = p >= prev;
  lastPosition = p;
  if (forward) {
    for (size_t i = 0; i < items.size(); ++i) {
      Item& item = items[i];
      if (item.tween) {
        RenderItem(item, p, true);
      } else if (prev < item.at && item.at <= p + 1e-9) {
        // An item at 0 fires on the first pass because lastPosition starts at -1.
        FireFunction(item.callback);
      }
      // A callback or child may have ended this sequence.
      if (Dead()) return;
    }
  } else {
    for (size_t i = items.size(); i-- > 0;) {
      if (items[i].tween) RenderItem(items[i], p, false);
      if (Dead()) return;
    }
  }
}

void SequenceTween::OnLoopStart(int loopIndex) {
  if (loopType == LoopType::Yoyo) {
    // Even loops run forwards from before the start; odd ones keep lastPosition and so run
    // backwards.
    if ((loopIndex & 1) == 0) lastPosition = -1;
    return;
  }
  // Rewinds the children silently; the reset then lets callbacks fire again.
  Render(0, loopIndex);
  lastPosition = -1;
}

}  // namespace engine::detail
