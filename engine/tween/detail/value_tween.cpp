/*
 * Eases one to four floats, or a rotation, from a captured start to an end and hands the result to
 * the setter. Capture fixes both ends once, Startup then settles the duration, and Render relies
 * on both.
 */
#include "engine/tween/detail/value_tween.h"

#include <cmath>

namespace engine::detail {

int ValueTween::Dims() const {
  switch (kind) {
    case ValueKind::Float: return 1;
    case ValueKind::Vector2: return 2;
    case ValueKind::Vector3: return 3;
    default: return 4;
  }
}

void ValueTween::Capture() {
  if (captured) return;
  if (!hasFrom && get) from = get();
  captured = true;
  if (kind == ValueKind::Quaternion) {
    Quaternion f = Unpack<Quaternion>(from), e = Unpack<Quaternion>(end);
    to = Pack(relative ? (f * e).normalized() : e);
    return;
  }
  // A relative end is an offset: from 2 with end 3 gives to 5.
  for (int i = 0; i < 4; ++i) to.v[i] = relative ? from.v[i] + end.v[i] : end.v[i];
}

double ValueTween::Distance() const {
  if (kind == ValueKind::Quaternion) return Quaternion::Angle(Unpack<Quaternion>(from), Unpack<Quaternion>(to));
  double sum = 0;
  for (int i = 0; i < Dims(); ++i) {
    double d = to.v[i] - from.v[i];
    sum += d * d;
  }
  return std::sqrt(sum);
}

bool ValueTween::Startup() {
  Capture();
  if (speedBased) {
    // Until this point a speed-based duration holds units per second: distance 10 at 5 becomes 2
    // seconds. Clearing the flag keeps a later pass from dividing again.
    duration = duration > 0 ? Distance() / duration : 0;
    speedBased = false;
  }
  return true;
}

void ValueTween::Render(double position, int loopIndex) {
  const float e = EasedProgress(position);
  TweenValue v;
  if (kind == ValueKind::Quaternion) {
    v = Pack(Quaternion::SlerpUnclamped(Unpack<Quaternion>(from), Unpack<Quaternion>(to), e));
  } else {
    const float steps = loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
    for (int i = 0; i < Dims(); ++i) {
      const float change = to.v[i] - from.v[i];
      // Incremental loops go on from each other: 0 to 3 in loop 2 at eased progress 0.5 gives 6 +
      // 1.5 = 7.5.
      v.v[i] = from.v[i] + change * steps + change * e;
    }
  }
  if (set) set(v);
}

}  // namespace engine::detail
