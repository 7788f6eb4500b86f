/*
 * Keeps keys sorted by time and evaluates the curve between and beyond them. Bulk loads go through
 * SortKeys, while AddKey inserts in place; the binary searches in AddKey and EvaluateInside depend
 * on that order. Evaluate settles the empty, single-key and outside cases first, so that
 * EvaluateInside only sees a time strictly between the first and last keys.
 */
#include "engine/curve/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {
namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys.begin(), keys.end()) { SortKeys(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

// Unlike AddKey, this accepts keys that share a time; the stable sort leaves them in the order
// given.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_.assign(keys.begin(), keys.end());
  SortKeys();
}

void AnimationCurve::SortKeys() {
  // Keys nearly always come in order; sorting asks the heap for a buffer.
  if (!std::is_sorted(keys_.begin(), keys_.end(), ByTime)) std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  return AnimationCurve{Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)};
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero in the slope, so the curve becomes one key holding
  // valueStart.
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, value)};
  return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

int AnimationCurve::AddKey(Keyframe key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= Length()) return -1;
  // The taken-time check comes before the erase, so a refused move leaves the curve as it was.
  for (int i = 0; i < Length(); ++i)
    if (i != index && keys_[static_cast<size_t>(i)].time == key.time) return -1;
  keys_.erase(keys_.begin() + index);
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) return;
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // NaN must stop here: it fails every comparison below, and the segment search would then run off
  // the end of the keys.
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  const float first = keys_.front().time, last = keys_.back().time;
  const float span = last - first;
  auto wrap = [&](WrapMode mode, float t) {
    // With no span there is nothing to repeat over. Otherwise, for keys from 0 to 1, time 1.25
    // becomes 0.25 under Loop and 0.75 under PingPong.
    if (span <= 0) return t;
    switch (mode) {
      case WrapMode::Loop:
        return first + Mathf::Repeat(t - first, span);
      case WrapMode::PingPong:
        return first + Mathf::PingPong(t - first, span);
      case WrapMode::Clamp:
        break;
    }
    return t;
  };
  if (time < first) time = wrap(preWrapMode, time);
  else if (time > last) time = wrap(postWrapMode, time);
  if (time <= first) return keys_.front().value;
  if (time >= last) return keys_.back().value;
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  // The segment whose end is the first key after time.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  // Tested before the polynomial, where an infinite tangent times a zero weight would give NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float t = (time - a.time) / dt;
  const float t2 = t * t, t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1;
  const float h10 = t3 - 2 * t2 + t;
  const float h01 = -2 * t3 + 3 * t2;
  const float h11 = t3 - t2;
  // Tangents are per unit of time, so dt scales them to the segment's 0..1 range. Linear(1, 10, 3,
  // 20) at 1.5 has t = 0.25, dt = 2 and slope 5: 8.4375 + 1.40625 + 3.125 - 0.46875 = 12.5.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
