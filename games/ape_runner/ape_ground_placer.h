#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/math/vector3.h"

namespace Vinebrook {

// A level designer's tool: which tile template goes at each place of a row of ground tiles, and where.
class ApeGroundPlacer : public engine::MonoBehaviour {
 public:
  int groundCount = 0;
  engine::Prefab startGroundTilePrefab;
  std::vector<engine::Prefab> groundTilePrefabs;
  engine::Prefab endGroundTilePrefab;
  engine::Vector3 nextTileSpawnPosition;

  // The start template first, the end template last (when set), a random middle one otherwise.
  engine::Prefab GetTilePrefab(int tileIndex) const;
  // The width of the first renderer among the tile's children.
  static float GetTileWidth(engine::Transform& tile);
  // The width of the template chosen for that place (built aside to measure it).
  float GetGroundOffset(int tileIndex) const;
  engine::Vector3 CoordToPosition(int x) const;
};

}  // namespace Vinebrook
