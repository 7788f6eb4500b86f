/*
 * Converts world points to cell coordinates and rebuilds the list of corridor tile centres out of
 * the road tilemap.
 */
#include "games/maze_chase/wux_p_grid.h"

#include "engine/math/vector3_int.h"

engine::Vector3 WUX_P_Grid::GetCellIndex(engine::Vector2 point) const {
  const engine::Vector3Int cell = grid->WorldToCell({point.x, point.y, 0});
  return {static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)};
}

void WUX_P_Grid::Validate() {
  // Clearing comes first, so a repeated run adds no duplicates and an unset tilemap leaves the
  // list empty.
  roadTilesPosition.clear();
  const engine::Tilemap* tiles = roadTileMap.Get();
  if (!tiles) return;
  const engine::BoundsInt bounds = tiles->cellBounds();
  // The test uses the tilemap's own cell position, but the stored centre starts at boundOffset:
  // with boundOffset.x = -9, column i = 2 gives x = -6.5.
  for (int i = 0; i < bounds.size.x; ++i)
    for (int j = 0; j < bounds.size.y; ++j)
      if (tiles->HasTile({bounds.position.x + i, bounds.position.y + j, bounds.position.z}))
        roadTilesPosition.push_back({boundOffset.x + static_cast<float>(i) + 0.5f,
                                     boundOffset.y + static_cast<float>(j) + 0.5f, boundOffset.z + 0.5f});
}
