/*
 * Sets and clears tiles on one Tilemap and checks count, lookup and bounding box.
 */
#include "engine/tilemap/tilemap.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

TEST(Tilemap, KeepsTilesAndTheBoxTheySpan) {
  Runtime rt;
  auto& tiles = GameObject::Create("Road").AddComponent<Tilemap>();
  EXPECT_EQ(tiles.cellBounds(), BoundsInt{});
  tiles.SetTile({2, 3, 0}, true);
  tiles.SetTile({-1, 5, 0}, true);
  tiles.SetTile({4, -2, 0}, true);
  tiles.SetTile({2, 3, 0}, true);  // a second set changes nothing
  EXPECT_EQ(tiles.TileCount(), 3);
  EXPECT_TRUE(tiles.HasTile({-1, 5, 0}));
  // These are a stored tile's coordinates with x and y swapped.
  EXPECT_FALSE(tiles.HasTile({5, -1, 0}));
  // x runs from -1 to 4, which is 6 cells, y from -2 to 5, which is 8, and z has one layer.
  EXPECT_EQ(tiles.cellBounds(), (BoundsInt{{-1, -2, 0}, {6, 8, 1}}));
  tiles.SetTile({4, -2, 0}, false);
  EXPECT_FALSE(tiles.HasTile({4, -2, 0}));
  EXPECT_EQ(tiles.cellBounds(), (BoundsInt{{-1, 3, 0}, {4, 3, 1}}));
}

}  // namespace
}  // namespace engine
