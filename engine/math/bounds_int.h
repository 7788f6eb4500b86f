#pragma once
#include "engine/math/vector3_int.h"

namespace engine {

// A box of integer cells: `position` is its lowest cell, `size` the cell count along each axis.
struct BoundsInt {
  Vector3Int position;
  Vector3Int size;
  friend bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

}  // namespace engine
