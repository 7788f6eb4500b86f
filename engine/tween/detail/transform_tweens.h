#pragma once
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/transform.h"
#include "engine/tween/detail/tween_base.h"

namespace engine::detail {

enum class TransformChannel { LocalPosition, Position, LocalScale, LocalRotation };

// Shakes and punches: offsets around the value the tween started from, ending on it.
class OffsetTween final : public TweenBase {
 public:
  Transform* transform = nullptr;
  TransformChannel channel = TransformChannel::LocalPosition;
  bool shake = false;
  Vector3 amount;  // punch or strength
  int vibrato = 10;
  float elasticity = 1;
  float randomness = 90;
  bool fadeOut = true;

  bool Startup() override;
  void Render(double position, int loopIndex) override;

 private:
  Vector3 OffsetAt(float t) const;
  Vector3 base_;
  Quaternion baseRotation_;
  RecycledVector<Vector3> points_;  // shake waypoints; the last is zero
};

// Leaps between the start and the end along arcs.
class JumpTween final : public TweenBase {
 public:
  Transform* transform = nullptr;
  bool local = false;
  Vector3 end;
  float power = 1;
  int jumps = 1;

  bool Startup() override;
  void Render(double position, int loopIndex) override;

 private:
  Vector3 start_;
};

// Through points, from the start position, by arc length.
class PathTween final : public TweenBase {
 public:
  Transform* transform = nullptr;
  bool local = false;
  PathType type = PathType::Linear;
  RecycledVector<Vector3> points;

  bool Startup() override;
  void Render(double position, int loopIndex) override;
  float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

 private:
  RecycledVector<Vector3> samples_;
  RecycledVector<float> lengths_;  // cumulative, one per sample
};

}  // namespace engine::detail
