/*
 * Sets up a small board without any game scene. Build creates the grid component, fills its
 * columns with cells and then links the neighbours, and At hands a cell back by its coordinates.
 * Build has to run before board or At is used. Warnings and errors logged from then on collect in
 * their two lists, which a test clears itself when it checks several cases.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tilemap/grid.h"
#include "games/squad_tactics/wux_cell.h"
#include "games/squad_tactics/wux_grid.h"

// A bare board of width x height linked cells, cell (x, y) at world (x, y), in a runtime of its own.
class BoardFixture : public ::testing::Test {
 public:
  engine::Runtime rt;
  WUX_Grid* board = nullptr;
  std::vector<std::string> warnings, errors;

  void Build(int width, int height) {
    rt.log.ClearSinks();
    rt.log.AddSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    engine::GameObject& root = engine::GameObject::Create("Board");
    board = &root.AddComponent<WUX_Grid>();
    engine::GameObject& layout = engine::GameObject::Create("Grid");
    // The layout starts half a cell down and left, so that cell (2, 1) is centred on its
    // whole-number position and a point such as (2.4, 1.4) still falls inside it.
    layout.transform.SetPosition({-0.5f, -0.5f, 0});
    board->grid = &layout.AddComponent<engine::Grid>();
    board->cells.resize(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) {
        auto& cell = engine::GameObject::Create("Cell").AddComponent<WUX_Cell>();
        cell.SetupPosition(x, y);
        board->cells[static_cast<size_t>(x)].values.emplace_back(&cell);
      }
    // Linking takes a second pass, because the right and top neighbours do not exist yet while the
    // first pass fills the columns.
    for (int x = 0; x < width; ++x)
      for (int y = 0; y < height; ++y) {
        WUX_Cell& cell = At(x, y);
        cell.top = y + 1 < height ? &At(x, y + 1) : nullptr;
        cell.bottom = y > 0 ? &At(x, y - 1) : nullptr;
        cell.left = x > 0 ? &At(x - 1, y) : nullptr;
        cell.right = x + 1 < width ? &At(x + 1, y) : nullptr;
      }
  }
  WUX_Cell& At(int x, int y) { return *board->cells[static_cast<size_t>(x)].values[static_cast<size_t>(y)]; }
};
