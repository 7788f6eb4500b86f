/*
 * Moves a transform through computed shapes: swings and shakes around a base pose, jump arcs, and
 * paths through points. Startup reads the current pose and prepares what Render needs, so it has
 * to run first. Render turns the position into eased progress and writes a whole pose from the
 * stored data, so errors do not build up from frame to frame. Jumps and paths marked speedBased
 * hold a speed in duration until Startup replaces it with a time.
 */
#include "engine/tween/detail/transform_tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/tween/jump_arc.h"
#include "engine/tween/tween_manager.h"

namespace engine::detail {
namespace {

// The mask counts only as zero or non-zero: (0, 5, 0) keeps y unscaled and clears x and z.
Vector3 Masked(Vector3 v, Vector3 mask) {
  return {mask.x != 0 ? v.x : 0, mask.y != 0 ? v.y : 0, mask.z != 0 ? v.z : 0};
}

Vector3 RandomDirection(Random& random, Vector3 mask) {
  for (int i = 0; i < 8; ++i) {
    Vector3 d = Masked(random.OnUnitSphere(), mask);
    if (d.sqrMagnitude() > 1e-4f) return d.normalized();
  }
  // Reached when eight draws in a row came out almost zero after masking; the diagonal of the open
  // axes serves instead.
  return Masked(Vector3::one(), mask).normalized();
}

// The direction opposite the last one, turned by a random angle of up to `randomness` degrees.
Vector3 NextDirection(Random& random, Vector3 last, Vector3 mask, float randomness) {
  Vector3 back = -last;
  float angle = random.Range(-randomness, randomness);
  // The cross product gives an axis at right angles to back, so the turn is by the full angle. A
  // random direction nearly parallel to back leaves no usable axis, and back is returned.
  Vector3 axis = Vector3::Cross(back, RandomDirection(random, Vector3::one()));
  if (axis.sqrMagnitude() < 1e-6f) return back;
  Vector3 turned = Masked(Quaternion::AngleAxis(angle, axis.normalized()) * back, mask);
  // Masking can shorten the vector, so it is normalized again; if next to nothing is left, back
  // serves instead.
  return turned.sqrMagnitude() > 1e-4f ? turned.normalized() : back;
}

}  // namespace

bool OffsetTween::Startup() {
  switch (channel) {
    case TransformChannel::LocalPosition: base_ = transform->LocalPosition(); break;
    case TransformChannel::Position: base_ = transform->Position(); break;
    case TransformChannel::LocalScale: base_ = transform->LocalScale(); break;
    case TransformChannel::LocalRotation: baseRotation_ = transform->LocalRotation(); break;
  }
  speedBased = false;
  if (!shake) return true;
  Random& random = manager->Rt().cosmeticRandom;
  // At least 2, so that n - 1 below does not divide by zero. A vibrato of 10 over 0.5 s gives 5
  // points.
  const int n = std::max(2, static_cast<int>(vibrato * duration));
  const float r = std::clamp(randomness, 0.0f, 180.0f);
  points_.assign(static_cast<size_t>(n), Vector3::zero());
  Vector3 dir = RandomDirection(random, amount);
  // Stops before the last point, which stays zero and brings the shake back to the base pose. With
  // 5 points and fadeOut the strengths are 1, 0.75, 0.5 and 0.25.
  for (int i = 0; i < n - 1; ++i) {
    if (i > 0) dir = NextDirection(random, dir, amount, r);
    float strength = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
    points_[static_cast<size_t>(i)] = Vector3::Scale(dir, amount) * strength;
  }
  return true;
}

Vector3 OffsetTween::OffsetAt(float t) const {
  if (shake) {
    const int n = static_cast<int>(points_.size());
    if (n == 0) return Vector3::zero();
    float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n);
    // At t = 1, s equals n, so the index is held at n - 1 and the blend reaches the last point in
    // full. With 5 points, t = 0.5 gives s = 2.5, halfway from points_[1] to points_[2].
    int i = std::min(static_cast<int>(s), n - 1);
    Vector3 prev = i == 0 ? Vector3::zero() : points_[static_cast<size_t>(i - 1)];
    return Vector3::LerpUnclamped(prev, points_[static_cast<size_t>(i)], s - static_cast<float>(i));
  }
  const float swings = static_cast<float>(std::max(1, vibrato));
  // vibrato counts half waves, and the factor 1 - t below damps them to zero at the end. With
  // vibrato 2 and t = 0.25 the sine is 1 and the offset is 0.75 of amount.
  float wave = std::sin(Mathf::PI * swings * t);
  // Only the swings to the opposite side are scaled, so an elasticity of 0 removes them.
  if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
  return amount * (wave * (1 - t));
}

void OffsetTween::Render(double position, int) {
  const Vector3 off = OffsetAt(EasedProgress(position));
  switch (channel) {
    case TransformChannel::LocalPosition: transform->SetLocalPosition(base_ + off); break;
    case TransformChannel::Position: transform->SetPosition(base_ + off); break;
    case TransformChannel::LocalScale: transform->SetLocalScale(base_ + off); break;
    // Multiplying on the right applies the offset about the axes of the base rotation.
    case TransformChannel::LocalRotation: transform->SetLocalRotation(baseRotation_ * Quaternion::Euler(off)); break;
  }
}

bool JumpTween::Startup() {
  start_ = local ? transform->LocalPosition() : transform->Position();
  if (speedBased) {
    // Here duration is still a speed: a distance of 10 at speed 5 takes 2 s. Clearing the flag
    // keeps the division from being done twice.
    duration = duration > 0 ? Vector3::Distance(start_, end) / duration : 0;
    speedBased = false;
  }
  return true;
}

void JumpTween::Render(double position, int) {
  // The ease moves the leap along its arcs, so a curve never bends the arcs themselves.
  const Vector3 p = JumpArc{start_, end, power, jumps}.At(EasedProgress(position));
  if (local)
    transform->SetLocalPosition(p);
  else
    transform->SetPosition(p);
}

bool PathTween::Startup() {
  const Vector3 start = local ? transform->LocalPosition() : transform->Position();
  RecycledVector<Vector3> knots;
  knots.reserve(points.size() + 1);
  // The current position becomes the first knot, so the path leaves from wherever the transform is
  // at start.
  knots.push_back(start);
  knots.insert(knots.end(), points.begin(), points.end());
  samples_.clear();
  if (type == PathType::Linear || knots.size() < 3) {
    samples_ = knots;
  } else {
    constexpr int kSteps = 10;
    samples_.push_back(knots.front());
    const size_t last = knots.size() - 1;
    for (size_t i = 0; i < last; ++i) {
      const Vector3 p0 = knots[i == 0 ? 0 : i - 1], p1 = knots[i], p2 = knots[i + 1];
      // The end knots stand in for their missing neighbours.
      const Vector3 p3 = knots[i + 1 < last ? i + 2 : last];
      // Starting at 1 avoids storing shared knots twice: 3 knots give 1 + 2 * 10 = 21 samples.
      for (int s = 1; s <= kSteps; ++s) {
        const float t = static_cast<float>(s) / kSteps, t2 = t * t, t3 = t2 * t;
        // A uniform Catmull-Rom curve: t = 0 gives p1 and t = 1 gives p2, so it passes through the
        // knots.
        samples_.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                           0.5f);
      }
    }
  }
  // Holds the distance travelled up to each sample; it does not decrease, as the binary search in
  // Render requires.
  lengths_.assign(samples_.size(), 0.0f);
  for (size_t i = 1; i < samples_.size(); ++i)
    lengths_[i] = lengths_[i - 1] + Vector3::Distance(samples_[i - 1], samples_[i]);
  if (speedBased) {
    duration = duration > 0 ? Length() / duration : 0;
    speedBased = false;
  }
  return true;
}

void PathTween::Render(double position, int) {
  if (samples_.empty()) return;
  // Stays the result when there is one sample or no length to travel.
  Vector3 p = samples_.back();
  const float total = Length();
  if (samples_.size() > 1 && total > 0) {
    const float d = std::clamp(EasedProgress(position), 0.0f, 1.0f) * total;
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
    // At least 1, so that a previous sample exists. With lengths 0, 2, 5 and d = 3, i is 2 and f
    // is 1/3, which makes progress even in distance rather than in samples.
    size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - lengths_.begin()));
    if (i >= samples_.size()) i = samples_.size() - 1;
    const float segment = lengths_[i] - lengths_[i - 1];
    // Repeated points give a segment of length 0, which must not be divided by.
    const float f = segment > 0 ? (d - lengths_[i - 1]) / segment : 1.0f;
    p = Vector3::LerpUnclamped(samples_[i - 1], samples_[i], f);
  }
  if (local)
    transform->SetLocalPosition(p);
  else
    transform->SetPosition(p);
}

}  // namespace engine::detail
