#pragma once
#include <cstdint>

namespace engine {

// A pair of integers: a 2D cell, or a lower and an upper bound set together.
struct Vector2Int {
  int32_t x = 0, y = 0;
  friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace engine
