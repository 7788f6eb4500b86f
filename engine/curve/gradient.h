#pragma once
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0;  // 0..1
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;  // 0..1
};

// Colour over a 0..1 range from colour keys and alpha keys, blended linearly. No keys is opaque white.
class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  // A two-colour blend.
  static Gradient TwoColors(Color from, Color to);

  Color Evaluate(float time) const;
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
