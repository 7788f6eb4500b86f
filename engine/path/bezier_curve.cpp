/*
 * Makes a chain of cubic segments walkable by arc length. The constructor samples each segment and
 * stores the running length; Locate searches that table to turn a distance into a segment and its
 * parameter, and Evaluate and Derivative give the point and the tangent there. A wrong number of
 * points leaves no segments and an empty table, so the public queries check Valid() before they
 * call Locate.
 */
#include "engine/path/bezier_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

BezierCurve::BezierCurve(std::vector<Vector3> points) : points_(std::move(points)) {
  const int count = static_cast<int>(points_.size());
  // Neighbouring segments share an anchor: 7 points make 2 segments, while 5 or 6 points make
  // none.
  if (count < 4 || (count - 1) % 3 != 0) return;
  // Set before the sampling below, because Evaluate returns just the first point while segments_
  // is 0.
  segments_ = (count - 1) / 3;
  cumulative_.reserve(static_cast<size_t>(segments_ * kSamplesPerSegment + 1));
  cumulative_.push_back(0);
  float length = 0;
  for (int s = 0; s < segments_; ++s) {
    Vector3 previous = Evaluate(s, 0);
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      const Vector3 p = Evaluate(s, static_cast<float>(k) / kSamplesPerSegment);
      // Straight chords between samples stand in for the arc, so the length is a close
      // approximation.
      length += Vector3::Distance(previous, p);
      cumulative_.push_back(length);
      previous = p;
    }
  }
}

Vector3 BezierCurve::Evaluate(int segment, float u) const {
  if (!Valid()) return points_.empty() ? Vector3::zero() : points_.front();
  segment = std::clamp(segment, 0, segments_ - 1);
  u = std::clamp(u, 0.0f, 1.0f);
  const Vector3* p = &points_[static_cast<size_t>(segment * 3)];
  const float v = 1 - u;
  return p[0] * (v * v * v) + p[1] * (3 * v * v * u) + p[2] * (3 * v * u * u) + p[3] * (u * u * u);
}

// Unlike Evaluate, this clamps nothing: it needs a valid curve and a segment in range, as Locate
// supplies.
Vector3 BezierCurve::Derivative(int segment, float u) const {
  const Vector3* p = &points_[static_cast<size_t>(segment * 3)];
  const float v = 1 - u;
  return (p[1] - p[0]) * (3 * v * v) + (p[2] - p[1]) * (6 * v * u) + (p[3] - p[2]) * (3 * u * u);
}

void BezierCurve::Locate(float distance, int& segment, float& u) const {
  const float length = Length();
  distance = std::isnan(distance) ? 0.0f : std::clamp(distance, 0.0f, length);
  // The first sample at or past the distance; the parameter is interpolated between it and the one before.
  auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), distance);
  size_t k = static_cast<size_t>(it - cumulative_.begin());
  // Distance 0 finds entry 0, which has no entry before it, so the first interval is used.
  if (k == 0) k = 1;
  if (k >= cumulative_.size()) k = cumulative_.size() - 1;
  const float a = cumulative_[k - 1], b = cumulative_[k];
  // Two equal entries, as on a segment of no length, would divide by zero.
  const float t = b > a ? (distance - a) / (b - a) : 0.0f;
  const float sample = static_cast<float>(k - 1) + t;
  // On two segments, sample 40.5 gives segment 1 and u = 8.5 / 32. The very end, sample 64, would
  // give segment 2; the cap keeps it at segment 1 with u = 1.
  segment = std::min(static_cast<int>(sample) / kSamplesPerSegment, segments_ - 1);
  u = (sample - static_cast<float>(segment * kSamplesPerSegment)) / kSamplesPerSegment;
}

Vector3 BezierCurve::PointAtDistance(float distance) const {
  if (!Valid()) return Evaluate(0, 0);
  int segment = 0;
  float u = 0;
  Locate(distance, segment, u);
  return Evaluate(segment, u);
}

Vector3 BezierCurve::PointAtFraction(float fraction) const {
  if (std::isnan(fraction)) fraction = 0;
  return PointAtDistance(std::clamp(fraction, 0.0f, 1.0f) * Length());
}

Vector3 BezierCurve::DirectionAtFraction(float fraction) const {
  Vector3 point, direction;
  PointAndDirectionAtFraction(fraction, point, direction);
  return direction;
}

void BezierCurve::PointAndDirectionAtFraction(float fraction, Vector3& point, Vector3& direction) const {
  direction = Vector3::zero();
  if (!Valid()) {
    point = Evaluate(0, 0);
    return;
  }
  if (std::isnan(fraction)) fraction = 0;
  int segment = 0;
  float u = 0;
  Locate(std::clamp(fraction, 0.0f, 1.0f) * Length(), segment, u);
  point = Evaluate(segment, u);
  if (Length() <= 0) return;
  Vector3 d = Derivative(segment, u);
  // A control point on its anchor leaves no derivative at the end: take the chord of a short step instead.
  if (d.sqrMagnitude() < 1e-12f) {
    const float step = 1.0f / kSamplesPerSegment;
    // The clamps make the step one-sided at the ends: u = 0 uses the chord from 0 to 1/32.
    d = Evaluate(segment, std::min(u + step, 1.0f)) - Evaluate(segment, std::max(u - step, 0.0f));
  }
  direction = d.sqrMagnitude() < 1e-12f ? Vector3::zero() : d.normalized();
}

Quaternion BezierCurve::RotationAtFraction(float fraction, Vector3 up) const {
  const Vector3 d = DirectionAtFraction(fraction);
  if (d == Vector3::zero()) return Quaternion::identity();
  return Quaternion::LookRotation(d, up);
}

}  // namespace engine
