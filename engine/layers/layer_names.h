#pragma once
#include <array>
#include <string>

#include "engine/layers/layer_mask.h"

namespace engine {

// The runtime's layer names (kept in Rt().Statics<LayerNames>()). Layers 0 and 2 are named from the start; games
// name the rest they use.
struct LayerNames {
  std::array<std::string, kLayerCount> names{"Default", "", "Ignore Raycast"};
};

}  // namespace engine
