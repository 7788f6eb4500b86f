#pragma once
#include <array>
#include <string>

#include "engine/layers/layer_mask.h"

namespace engine {

// The runtime's layer names (kept in Rt().Statics<LayerNames>()); the built-in ones are preset.
struct LayerNames {
  std::array<std::string, kLayerCount> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

}  // namespace engine
