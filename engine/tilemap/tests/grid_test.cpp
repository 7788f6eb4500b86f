#include "engine/tilemap/grid.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

TEST(Grid, MapsPointsToCellsAndBack) {
  Runtime rt;
  GameObject& obj = GameObject::Create("Grid");
  obj.transform.SetPosition({-2, -3, 0});
  auto& grid = obj.AddComponent<Grid>();
  struct Case {
    Vector3 point;
    Vector3Int cell;
  };
  const Case cases[] = {
      {{-2, -3, 0}, {0, 0, 0}},         // the origin is the first cell's corner
      {{-1.001f, -2.5f, 0}, {0, 0, 0}},  // inside the first cell
      {{-1, -2, 0}, {1, 1, 0}},          // a shared edge belongs to the higher cell
      {{-2.5f, -3.5f, 7}, {-1, -1, 0}},  // below the origin; z has no extent
      {{1e20f, -1e20f, 0}, {INT32_MAX, INT32_MIN, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(grid.WorldToCell(c.point), c.cell) << c.point.x << "," << c.point.y;
  EXPECT_EQ(grid.GetCellCenterWorld({1, 2, 0}), Vector3(-0.5f, -0.5f, 0));
  grid.cellSize = {2, 2, 0};
  EXPECT_EQ(grid.WorldToCell({1.9f, 0.9f, 0}), (Vector3Int{1, 1, 0}));
  EXPECT_EQ(grid.CellToWorld({1, 1, 0}), Vector3(0, -1, 0));
}

}  // namespace
}  // namespace engine
