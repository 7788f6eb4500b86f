/*
 * Looks up and changes layer names in the current runtime's LayerNames, and builds masks from
 * names. A linear search returns the lowest layer that has a given name.
 */
#include "engine/layers/layer_mask.h"

#include "engine/core/runtime.h"
#include "engine/layers/layer_names.h"

namespace engine {

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return "";
  return Rt().Statics<LayerNames>().names[static_cast<size_t>(layer)];
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match one of them.
  if (name.empty()) return -1;
  const auto& names = Rt().Statics<LayerNames>().names;
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  // Unsigned, so that layer 31 can set the top bit.
  unsigned mask = 0;
  for (auto n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) return;
  Rt().Statics<LayerNames>().names[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
