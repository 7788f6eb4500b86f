/*
 * Maps linear progress to eased progress with one formula per shape and no stored state. Evaluate
 * clamps the input and then switches on the ease, passing the elastic and bounce shapes to the
 * helpers above it. Only the input is clamped, so Back and Elastic results may leave the range
 * from 0 to 1. The in-out shapes change formula at the midpoint.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine::Easing {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four parabolas of equal steepness, each shifted to its own low point and lifted so that
// neighbours meet. At t 0.5 the second applies: the shifted t is about -0.04545, giving 0.015625 +
// 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The sine wave's offset for an amplitude below 1 is a quarter period; above, it keeps the curve through 1.
float ElasticShift(float& amplitude, float period) {
  // The amplitude is a reference because the caller's wave must use the raised value too. Below 1,
  // the arcsine further down would also get an argument above 1, where it has no result.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  return period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float t, float a, float p) {
  // The ends are pinned because the wave at t 0 can still be as large as about a thousandth of the
  // amplitude.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (p == 0) p = 0.3f;
  float s = ElasticShift(a, p);
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (p == 0) p = 0.3f;
  float s = ElasticShift(a, p);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (p == 0) p = 0.45f;
  float s = ElasticShift(a, p);
  // Moves the midpoint to 0: the wave grows at half size up to there, then dies away around 1.
  t = t * 2 - 1;
  if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - s) * kTwoPi / p));
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1;
}
}  // namespace

float Evaluate(Ease ease, float t, float o, float period) {
  // Besides bounding t, this gives exact ends for the equality tests of the Expo cases.
  if (t <= 0) t = 0;
  if (t >= 1) t = 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    // The power alone would give 2^-10 at t 0, not zero.
    case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InElastic: return InElastic(t, o, period);
    case Ease::OutElastic: return OutElastic(t, o, period);
    case Ease::InOutElastic: return InOutElastic(t, o, period);
    // Negative while t is below o / (o + 1), about 0.63 for the default overshoot; t 0.5 gives
    // about -0.088.
    case Ease::InBack: return t * t * ((o + 1) * t - o);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((o + 1) * u + o) + 1;
    }
    case Ease::InOutBack: {
      float s = o * 1.525f;
      if (t < 0.5f) return (std::pow(2 * t, 2.0f) * ((s + 1) * 2 * t - s)) / 2;
      float u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    // An in-bounce is the out-bounce turned around in both time and value, so 0.5 gives 1 -
    // 0.765625 = 0.234375.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enum's names, which then eases linearly.
  return t;
}

}  // namespace engine::Easing
