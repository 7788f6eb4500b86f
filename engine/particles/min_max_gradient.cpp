/*
 * Picks a particle colour by mode: lerp matters only for two colours, time only for a gradient.
 */
#include "engine/particles/min_max_gradient.h"

namespace engine {

engine::Color MinMaxGradient::Evaluate(float time, float lerp) const {
  switch (mode) {
    case Mode::Color: return colorMax;
    case Mode::TwoColors: return engine::Color::Lerp(colorMin, colorMax, lerp);
    case Mode::Gradient: return gradient.Evaluate(time);
  }
  return colorMax;
}

}  // namespace engine
