#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds_int.h"
#include "engine/math/vector3_int.h"

namespace engine {

// Which integer cells of a grid layout hold a tile. Only presence is kept: the tiles' looks are scene data.
class Tilemap : public Component {
 public:
  void SetTile(Vector3Int cell, bool tile);
  bool HasTile(Vector3Int cell) const;
  int TileCount() const { return static_cast<int>(tiles_.size()); }
  void ClearAllTiles() { tiles_.clear(); }
  // The smallest box of cells holding every tile; position and size zero without tiles.
  BoundsInt cellBounds() const;

 private:
  // Sorted by z, then y, then x.
  std::vector<Vector3Int> tiles_;
};

}  // namespace engine
