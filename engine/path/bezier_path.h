#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/path/bezier_curve.h"

namespace engine {

// A bezier curve laid out in its object's space, so that it goes wherever the object is placed. Lengths are
// world lengths (the object's scale taken as uniform, from its x). Points at a fraction are at that fraction of
// the arc, so walking the fraction at a steady rate walks the path at a steady speed.
class BezierPath : public Component {
 public:
  // Local points: 3n + 1 for n segments (see BezierCurve).
  void SetControlPoints(std::vector<Vector3> localPoints) { curve_ = BezierCurve(std::move(localPoints)); }
  const BezierCurve& Curve() const { return curve_; }

  float Length() const;
  Vector3 GetPointAtFraction(float fraction) const;
  Vector3 GetPointAtDistance(float distance) const;
  // Facing along the path, with the object's up as the up hint; the object's own rotation where the path has no
  // direction.
  Quaternion GetRotationAtFraction(float fraction) const;
  Vector3 GetDirectionAtFraction(float fraction) const;
  // Point and rotation at once, for walkers that want both every frame.
  void GetPoseAtFraction(float fraction, Vector3& point, Quaternion& rotation) const;

 private:
  float Scale() const;
  BezierCurve curve_;
};

}  // namespace engine
