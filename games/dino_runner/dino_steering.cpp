/*
 * Splits a gap along a pivot's axes and closes each part at its own rate.
 */
#include "games/dino_runner/dino_steering.h"

#include <algorithm>
#include <limits>

namespace dino_steering {
namespace {
engine::Vector3 Project(engine::Vector3 v, engine::Vector3 axis) {
  const float sqr = axis.sqrMagnitude();
  // A degenerate axis would divide by zero below, so it contributes no movement.
  if (sqr < std::numeric_limits<float>::min()) return engine::Vector3::zero();
  return axis * (engine::Vector3::Dot(v, axis) / sqr);
}
// A 0.02 s frame at strength 5 closes a tenth of the gap; the cap at 1 keeps a long frame from
// overshooting.
float Share(float dt, float strength) { return std::clamp(dt * strength, 0.0f, 1.0f); }
}  // namespace

engine::Vector3 AxisPursuit(engine::Vector3 gap, const engine::Transform& pivot, engine::Vector3 strengths, float dt) {
  return Project(gap, pivot.Forward()) * Share(dt, strengths.z) + Project(gap, pivot.Right()) * Share(dt, strengths.x) +
         Project(gap, pivot.Up()) * Share(dt, strengths.y);
}

bool TryLookRotation(engine::Vector3 direction, engine::Quaternion& out) {
  if (direction.sqrMagnitude() < 1e-10f) return false;
  out = engine::Quaternion::LookRotation(direction);
  return true;
}

}  // namespace dino_steering
