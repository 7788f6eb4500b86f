#pragma once
#include "engine/curve/gradient.h"
#include "engine/math/color.h"

namespace engine {

// A particle colour: one colour, a random blend of two, or a gradient.
struct MinMaxGradient {
  enum class Mode { Color, TwoColors, Gradient };
  Mode mode = Mode::Color;
  engine::Color colorMin = engine::Color::white();
  engine::Color colorMax = engine::Color::white();
  engine::Gradient gradient;

  MinMaxGradient() = default;
  MinMaxGradient(engine::Color c) : colorMin(c), colorMax(c) {}  // NOLINT
  MinMaxGradient(engine::Color min, engine::Color max) : mode(Mode::TwoColors), colorMin(min), colorMax(max) {}
  MinMaxGradient(engine::Gradient g) : mode(Mode::Gradient), gradient(std::move(g)) {}  // NOLINT

  // The colour (the high one for two colours).
  engine::Color Constant() const { return colorMax; }
  engine::Color Evaluate(float time, float lerp = 1) const;
};

}  // namespace engine
