#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
// Every layer but "Ignore Raycast": what ray casts see unless told otherwise.
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
inline constexpr int kAllLayers = -1;

// A set of layers as bits; converts to and from int so masks read as plain numbers in scene values.
struct LayerMask {
  int value = 0;
  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}  // NOLINT: masks are written as ints
  constexpr operator int() const { return value; }  // NOLINT
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) >> layer & 1u) != 0;
  }

  // Names are per runtime. Unnamed layers read as "".
  static std::string LayerToName(int layer);
  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // Unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
