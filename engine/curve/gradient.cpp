/*
 * Blends colour and alpha from two separate key lists, which may differ in length and times.
 * SetKeys sorts both, and Evaluate relies on that order as it holds the end keys and scans for the
 * segment between them.
 */
#include "engine/curve/gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::TwoColors(Color from, Color to) {
  // Alpha is passed as its own keys because Evaluate ignores the alpha inside colour keys.
  return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  Color out = Color::white();
  if (!colorKeys_.empty()) {
    if (time <= colorKeys_.front().time) {
      out = colorKeys_.front().color;
    } else if (time >= colorKeys_.back().time) {
      out = colorKeys_.back().color;
    } else {
      for (size_t i = 1; i < colorKeys_.size(); ++i) {
        const auto& a = colorKeys_[i - 1];
        const auto& b = colorKeys_[i];
        // The first segment ending at or after time wins. With two keys at 0.5, time 0.5 gives the
        // first and anything just later starts from the second, a hard step.
        if (time <= b.time) {
          float f = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1;
          out = Color::Lerp(a.color, b.color, f);
          break;
        }
      }
    }
  }
  // Drops the alpha blended from the colour keys; without alpha keys the result is opaque.
  out.a = 1;
  if (!alphaKeys_.empty()) {
    if (time <= alphaKeys_.front().time) {
      out.a = alphaKeys_.front().alpha;
    } else if (time >= alphaKeys_.back().time) {
      out.a = alphaKeys_.back().alpha;
    } else {
      for (size_t i = 1; i < alphaKeys_.size(); ++i) {
        const auto& a = alphaKeys_[i - 1];
        const auto& b = alphaKeys_[i];
        if (time <= b.time) {
          float f = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1;
          out.a = a.alpha + (b.alpha - a.alpha) * f;
          break;
        }
      }
    }
  }
  return out;
}

}  // namespace engine
