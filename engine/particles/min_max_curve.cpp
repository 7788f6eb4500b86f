/*
 * Evaluates a particle setting according to its mode and reports its low and high bounds. The mode
 * decides which fields count, and the multiplier applies to the curve modes alone.
 */
#include "engine/particles/min_max_curve.h"

#include <algorithm>

namespace engine {

float MinMaxCurve::Evaluate(float time, float lerp) const {
  switch (mode) {
    case Mode::Constant: return constantMax;
    // With constants 1 and 3, a lerp of 0.5 gives 2.
    case Mode::TwoConstants: return constantMin + (constantMax - constantMin) * lerp;
    case Mode::Curve: return curveMax.Evaluate(time) * curveMultiplier;
    case Mode::TwoCurves: {
      const float lo = curveMin.Evaluate(time), hi = curveMax.Evaluate(time);
      return (lo + (hi - lo) * lerp) * curveMultiplier;
    }
  }
  return constantMax;
}

namespace {
// Compares key values only, without sampling between keys; a curve with no keys counts as 0.
float CurveExtreme(const AnimationCurve& c, bool max) {
  if (c.Empty()) return 0;
  float v = c[0].value;
  for (const auto& k : c.Keys()) v = max ? std::max(v, k.value) : std::min(v, k.value);
  return v;
}
}  // namespace

float MinMaxCurve::Min() const {
  switch (mode) {
    // A single constant lives in constantMax here and in Evaluate, so changing constantMin alone
    // has no effect in this mode.
    case Mode::Constant: return constantMax;
    case Mode::TwoConstants: return std::min(constantMin, constantMax);
    case Mode::Curve: return CurveExtreme(curveMax, false) * curveMultiplier;
    case Mode::TwoCurves: return std::min(CurveExtreme(curveMin, false), CurveExtreme(curveMax, false)) * curveMultiplier;
  }
  return constantMax;
}

float MinMaxCurve::Max() const {
  switch (mode) {
    case Mode::Constant: return constantMax;
    case Mode::TwoConstants: return std::max(constantMin, constantMax);
    case Mode::Curve: return CurveExtreme(curveMax, true) * curveMultiplier;
    case Mode::TwoCurves: return std::max(CurveExtreme(curveMin, true), CurveExtreme(curveMax, true)) * curveMultiplier;
  }
  return constantMax;
}

}  // namespace engine
