/*
 * Picks a template for a place in the row and measures it by building a copy, so the tile's width
 * comes from its renderer's bounds and is not entered by hand.
 */
#include "games/ape_runner/ape_ground_placer.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "toolkit/extensions.h"

namespace Vinebrook {

// With a groundCount of 1, index 0 is both first and last, and the start template wins when it is
// set.
engine::Prefab ApeGroundPlacer::GetTilePrefab(int tileIndex) const {
  if (tileIndex == 0 && startGroundTilePrefab) return startGroundTilePrefab;
  if (tileIndex == groundCount - 1 && endGroundTilePrefab) return endGroundTilePrefab;
  return Core::Extensions::GetRandom(groundTilePrefabs);
}

// Inactive renderers count too, and a tile without a renderer measures 0.
float ApeGroundPlacer::GetTileWidth(engine::Transform& tile) {
  for (engine::Transform* child : tile.Children())
    if (auto* r = child->gameObject.GetComponentInChildren<engine::Renderer>(true)) return r->bounds().size().x;
  return 0;
}

float ApeGroundPlacer::GetGroundOffset(int tileIndex) const {
  engine::Prefab prefab = GetTilePrefab(tileIndex);
  if (!prefab) return 0;
  // An editor tool: the template is built out of play to be measured, then thrown away.
  engine::GameObject& probe = engine::Instantiate(prefab, {}, engine::Quaternion::identity());
  const float width = GetTileWidth(probe.transform);
  engine::Destroy(probe);
  return width;
}

// The tile's centre, as x is its left edge: x = 3 with a tile 4 wide gives 5.
engine::Vector3 ApeGroundPlacer::CoordToPosition(int x) const {
  return {static_cast<float>(x) + GetGroundOffset(x) * 0.5f, 0, 0};
}

}  // namespace Vinebrook
