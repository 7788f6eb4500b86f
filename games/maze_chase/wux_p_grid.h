#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tilemap/grid.h"
#include "engine/tilemap/tilemap.h"

// The maze's grid: cell lookup and the flee points the enemies' pickers share.
class WUX_P_Grid : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Grid> grid;
  engine::Ref<engine::Tilemap> roadTileMap;
  // One list for all pickers: they move points out of it and back.
  std::vector<engine::Vector3> runPoints;
  engine::Vector3 boundOffset;
  std::vector<engine::Vector3> roadTilesPosition;

  // The grid's integer cell of (x, y, 0), as floats.
  engine::Vector3 GetCellIndex(engine::Vector2 point) const;
  // The editor step: the centre of every corridor tile, from the tilemap's cell bounds.
  void Validate();
};
