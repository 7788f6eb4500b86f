/*
 * Places a local bezier curve in the world: points go through the object's transform, and
 * directions are turned with the object. Lengths are multiplied by the scale on the way out, and
 * distances divided by it on the way in.
 */
#include "engine/path/bezier_path.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

float BezierPath::Scale() const { return std::fabs(transform.LossyScale().x); }

float BezierPath::Length() const { return curve_.Length() * Scale(); }

Vector3 BezierPath::GetPointAtFraction(float fraction) const {
  return transform.TransformPoint(curve_.PointAtFraction(fraction));
}

Vector3 BezierPath::GetPointAtDistance(float distance) const {
  const float scale = Scale();
  // At scale 2 a world distance of 6 is 3 along the local curve; at scale 0 the start is used
  // instead of dividing by zero.
  return transform.TransformPoint(curve_.PointAtDistance(scale > 0 ? distance / scale : 0));
}

Vector3 BezierPath::GetDirectionAtFraction(float fraction) const {
  const Vector3 d = transform.TransformDirection(curve_.DirectionAtFraction(fraction));
  return d == Vector3::zero() ? d : d.normalized();
}

Quaternion BezierPath::GetRotationAtFraction(float fraction) const {
  const Vector3 d = GetDirectionAtFraction(fraction);
  if (d == Vector3::zero()) return transform.Rotation();
  return Quaternion::LookRotation(d, transform.Up());
}



void BezierPath::GetPoseAtFraction(float fraction, Vector3& point, Quaternion& rotation) const {
  Vector3 local, direction;
  curve_.PointAndDirectionAtFraction(fraction, local, direction);
  point = transform.TransformPoint(local);
  const Quaternion frame = transform.Rotation();
  // Reuses the one rotation read above for both the direction and the up hint.
  const Vector3 d = frame * direction;
  rotation = d == Vector3::zero() ? frame : Quaternion::LookRotation(d, frame * Vector3::up());
}

}  // namespace engine
