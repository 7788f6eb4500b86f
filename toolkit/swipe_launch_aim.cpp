/*
 * Finds the turn and the speed of a launch. TurnForHeading searches with the same Launch rotation
 * that SwipeLaunchDirection uses, so its answer agrees with the real launch.
 */
#include "toolkit/swipe_launch_aim.h"

#include <cmath>

#include "engine/math/quaternion.h"

namespace {
engine::Vector3 Launch(const engine::Quaternion& pitch, float turnDegrees) {
  return pitch * engine::Quaternion::Euler(0, 0, turnDegrees) * engine::Vector3::up();
}
}  // namespace

engine::Vector3 SwipeLaunchDirection(float pitchDegrees, float turnDegrees) {
  return Launch(engine::Quaternion::Euler(pitchDegrees, 0, 0), turnDegrees);
}

float TurnForHeading(float pitchDegrees, float heading, float maxTurn) {
  const engine::Quaternion pitch = engine::Quaternion::Euler(pitchDegrees, 0, 0);
  float lo = -maxTurn, hi = maxTurn;
  // Bisection: a heading still too large needs more turn, so the lower end moves up. A heading out
  // of reach ends at the nearer limit.
  for (int i = 0; i < 40; ++i) {
    const float mid = 0.5f * (lo + hi);
    const engine::Vector3 d = Launch(pitch, mid);
    const float wasLo = lo, wasHi = hi;
    if (std::atan2(d.x, d.z) > heading) lo = mid;
    else hi = mid;
    // Once a halving changes neither end (the ends are neighbouring floats), every later one would not either.
    if (lo == wasLo && hi == wasHi) break;
  }
  return 0.5f * (lo + hi);
}

bool BallisticLaunchSpeed(engine::Vector3 direction, float distance, float rise, float gravity, float& speed,
                          float& cosElevation) {
  const float horizontal = std::hypot(direction.x, direction.z);
  if (horizontal <= 1e-4f) return false;
  const float tanE = direction.y / horizontal;
  cosElevation = horizontal / direction.magnitude();
  // From rise = distance * tanE - gravity * distance² / (2 * speed² * cos²E). At 45 degrees,
  // distance 10, rise 0 and gravity 10, denom is 10 and the speed 10. It is not positive when the
  // target lies on or above the launch line.
  const float denom = 2 * cosElevation * cosElevation * (distance * tanE - rise);
  if (denom <= 0) return false;
  speed = std::sqrt(gravity * distance * distance / denom);
  return std::isfinite(speed);
}
