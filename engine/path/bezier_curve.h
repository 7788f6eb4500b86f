#pragma once
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// A chain of cubic bezier segments (anchor, control, control, anchor, control, control, anchor, ...) with a table of
// arc lengths, so that points can be asked for by distance along the curve rather than by the curve's own
// parameter: equal steps of fraction are equal steps of arc.
class BezierCurve {
 public:
  // Samples per segment in the arc-length table.
  static constexpr int kSamplesPerSegment = 32;

  BezierCurve() = default;
  // 3n + 1 points for n segments. Any other count (fewer than 4 included) makes a curve of no length that stays
  // at its first point (or the origin when there is none); Valid() tells.
  explicit BezierCurve(std::vector<Vector3> points);

  bool Valid() const { return segments_ > 0; }
  int SegmentCount() const { return segments_; }
  const std::vector<Vector3>& Points() const { return points_; }
  float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }

  // Fraction of the arc length in [0, 1] (clamped; NaN reads 0), or a distance along it (clamped to the length).
  Vector3 PointAtFraction(float fraction) const;
  Vector3 PointAtDistance(float distance) const;
  // The direction of travel there (unit length), or zero on a curve without one.
  Vector3 DirectionAtFraction(float fraction) const;
  // Facing the direction of travel with `up` as the up hint; identity where there is no direction.
  Quaternion RotationAtFraction(float fraction, Vector3 up = Vector3::up()) const;
  // The point and the direction of travel at once (one look-up in the table).
  void PointAndDirectionAtFraction(float fraction, Vector3& point, Vector3& direction) const;

  // The point of segment s at its own parameter u in [0, 1].
  Vector3 Evaluate(int segment, float u) const;

 private:
  // Segment and parameter of a distance along the arc.
  void Locate(float distance, int& segment, float& u) const;
  Vector3 Derivative(int segment, float u) const;

  std::vector<Vector3> points_;
  int segments_ = 0;
  // Arc length from the start at each table sample: segments_ * kSamplesPerSegment + 1 entries.
  std::vector<float> cumulative_;
};

}  // namespace engine
