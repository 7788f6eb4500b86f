/*
 * Works out the launch speed in doubles and returns nothing when the result is unusable.
 */
#include "games/hoop/hoop_ballistics.h"

#include <cmath>

std::optional<float> BallisticLaunchSpeed(float d, float h, float tanAngle, float g) {
  const double denom = 2.0 * (static_cast<double>(h) - static_cast<double>(d) * tanAngle);
  const double squared = static_cast<double>(d) * d * g / denom;
  // With g negative the square is positive only while h is below d * tanAngle. For d 4, h 1,
  // tangent 1 and g -9.81 it is -156.96 / -6 = 26.16, a speed of about 5.11.
  if (!std::isfinite(squared) || squared <= 0.0) return std::nullopt;
  const float v = static_cast<float>(std::sqrt(squared));
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}
