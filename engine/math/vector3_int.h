#pragma once
#include <cstdint>

namespace engine {

// Integer cell coordinates.
struct Vector3Int {
  int32_t x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

}  // namespace engine
