#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/curve/keyframe.h"

namespace engine {

// What a curve gives outside its keys.
enum class WrapMode { Clamp, Loop, PingPong };

// A float over time through keys joined by cubic Hermite segments. Outside the keys the ends are held (Clamp) unless
// a wrap mode says otherwise. No keys evaluates to 0; one key to its value.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Zero tangents at both ends: slow in, slow out.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // What a scene gets when it leaves a curve to the default: 0 to 1 over a second, easing in and out.
  static AnimationCurve Default() { return EaseInOut(0, 0, 1, 1); }

  float Evaluate(float time) const;

  int Length() const { return static_cast<int>(keys_.size()); }
  bool Empty() const { return keys_.empty(); }
  const RecycledVector<Keyframe>& Keys() const { return keys_; }
  const Keyframe& operator[](int index) const { return keys_.at(static_cast<size_t>(index)); }
  float FirstKeyTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float LastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // Keeps the keys sorted by time. Returns the new key's index, or -1 when a key already sits at that time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  // Replaces a key (it may move past its neighbours); returns its new index, -1 for a bad index or a taken time.
  int MoveKey(int index, Keyframe key);
  void RemoveKey(int index);
  void SetKeys(std::vector<Keyframe> keys);

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  float EvaluateInside(float time) const;
  void SortKeys();
  // Curves come and go with the objects that carry them: their keys take recycled memory.
  RecycledVector<Keyframe> keys_;
};

}  // namespace engine
