#pragma once
#include "engine/curve/animation_curve.h"

namespace engine {

// A particle setting that is a constant, a random pick between two constants, a curve over the system's cycle, or
// a random pick between two curves (curves are scaled by curveMultiplier).
struct MinMaxCurve {
  enum class Mode { Constant, TwoConstants, Curve, TwoCurves };
  Mode mode = Mode::Constant;
  float constantMin = 0;
  float constantMax = 0;
  AnimationCurve curveMin;
  AnimationCurve curveMax;
  float curveMultiplier = 1;

  MinMaxCurve() = default;
  MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT
  MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}
  MinMaxCurve(float multiplier, AnimationCurve curve)
      : mode(Mode::Curve), curveMax(std::move(curve)), curveMultiplier(multiplier) {}
  MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
      : mode(Mode::TwoCurves), curveMin(std::move(min)), curveMax(std::move(max)), curveMultiplier(multiplier) {}

  // The constant (the larger one for two constants).
  float Constant() const { return constantMax; }
  // time: 0..1 through the cycle; lerp: 0..1 between the low and the high setting.
  float Evaluate(float time, float lerp = 1) const;
  float Min() const;
  float Max() const;
};

}  // namespace engine
