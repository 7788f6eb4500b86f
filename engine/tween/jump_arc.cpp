/*
 * Places a point on a leap by adding parabolic lift to an unclamped straight line.
 */
#include "engine/tween/jump_arc.h"

#include <algorithm>
#include <cmath>

namespace engine {

float JumpArc::Lift(float progress) const {
  // Written as negated tests so that NaN also gives no lift.
  if (!(progress > 0) || !(progress < 1)) return 0;
  const float leaps = progress * static_cast<float>(std::max(1, jumps));
  const float f = leaps - std::floor(leaps);
  // Two jumps at progress 0.25 give f 0.5, the full height.
  return height * 4 * f * (1 - f);
}

Vector3 JumpArc::At(float progress) const {
  Vector3 p = Vector3::LerpUnclamped(start, end, progress);
  p.y += Lift(progress);
  return p;
}

}  // namespace engine
