// The range flood over the board's links and the cell lookup, on bare boards.
#include <cstdlib>

#include "games/squad_tactics/tests/board_fixture.h"
#include "games/squad_tactics/tests/squad_tactics_match.h"

namespace {

// Cells whose step count from (sx, sy) on an open board is more than min and at most max.
std::vector<CellAt> Ring(int width, int height, int sx, int sy, int min, int max) {
  std::vector<CellAt> cells;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      const int steps = std::abs(x - sx) + std::abs(y - sy);
      if (steps > min && steps <= max) cells.push_back({x, y});
    }
  return Sorted(cells);
}

class Flood : public BoardFixture {};

TEST_F(Flood, LightsTheAcceptedCellsAboveMinAndAtMostMaxSteps) {
  Build(7, 7);
  auto all = [](const WUX_Cell&) { return true; };
  struct Case {
    int min, max;
    size_t count;
  } cases[] = {
      {0, 2, 12},   // one or two steps
      {1, 2, 8},    // exactly two steps
      {-1, 1, 5},   // the start itself counts only below a min of 0
      {0, 0, 0},
      {2, 2, 0},    // nothing is more than two and at most two steps away
      {0, -1, 0},   // a negative max reaches nothing
      {0, 6, 48},   // the whole board but the start
  };
  for (const auto& c : cases) {
    const auto lit = Cells(board->GetMovePoints({c.min, c.max}, &At(3, 3), all));
    EXPECT_EQ(lit.size(), c.count) << c.min << ", " << c.max;
    EXPECT_EQ(lit, Ring(7, 7, 3, 3, c.min, c.max)) << c.min << ", " << c.max;
  }
  const auto withStart = Cells(board->GetMovePoints({-1, 1}, &At(3, 3), all));
  EXPECT_NE(std::find(withStart.begin(), withStart.end(), CellAt{3, 3}), withStart.end());
}

TEST_F(Flood, AWallOfRefusedCellsDoesNotBlockTheCellsBehindIt) {
  Build(7, 7);
  // Column 4 refused: the cells beyond it at the right step count still light, over the refused ones.
  const auto lit = Cells(board->GetMovePoints({0, 2}, &At(3, 3), [](const WUX_Cell& cell) {
    return cell.transform.Position().x != 4;
  }));
  std::vector<CellAt> expected;
  for (const CellAt& c : Ring(7, 7, 3, 3, 0, 2))
    if (c.x != 4) expected.push_back(c);
  EXPECT_EQ(lit, expected);
  EXPECT_NE(std::find(lit.begin(), lit.end(), CellAt{5, 3}), lit.end());
}

TEST_F(Flood, ACellReachableInFewStepsIsLeftOutEvenWhenALongerPathExists) {
  Build(3, 3);
  // From the corner, (1, 0) is one step away: with min 1 it stays dark, whatever the three-step path round.
  const auto lit = Cells(board->GetMovePoints({1, 3}, &At(0, 0), [](const WUX_Cell&) { return true; }));
  EXPECT_EQ(lit, Sorted({{2, 0}, {1, 1}, {0, 2}, {2, 1}, {1, 2}}));
}

TEST_F(Flood, ALargeRangeVisitsEachCellOnce) {
  // A recursive flood would take 4^max steps here; breadth first it is one pass over the board.
  Build(60, 60);
  int asked = 0;
  const auto lit = board->GetMovePoints({0, 1'000'000}, &At(0, 0), [&](const WUX_Cell&) {
    ++asked;
    return true;
  });
  EXPECT_EQ(lit.size(), 60u * 60u - 1);
  EXPECT_EQ(asked, 60 * 60 - 1);
}

TEST_F(Flood, MissingLinksAndStartsGiveWhatIsThere) {
  Build(3, 1);
  At(1, 0).right = nullptr;
  At(2, 0).left = nullptr;
  auto all = [](const WUX_Cell&) { return true; };
  EXPECT_EQ(Cells(board->GetMovePoints({0, 5}, &At(0, 0), all)), (std::vector<CellAt>{{1, 0}}));
  EXPECT_TRUE(board->GetMovePoints({0, 5}, nullptr, all).empty());
}

TEST_F(Flood, APointOffTheLaidOutBoardFindsNoCell) {
  Build(4, 3);
  // A shorter column: its missing rows are off the board too.
  board->cells[3].values.resize(1);
  struct Case {
    engine::Vector3 at;
    bool found;
    CellAt cell;
  } cases[] = {
      {{0, 0, 0}, true, {0, 0}},     {{2.4f, 1.4f, 0}, true, {2, 1}}, {{-0.4f, 2.49f, 0}, true, {0, 2}},
      {{-0.6f, 0, 0}, false, {}},    {{4, 0, 0}, false, {}},          {{1, 3, 0}, false, {}},
      {{3, 1, 0}, false, {}},        {{1e30f, -1e30f, 0}, false, {}},
  };
  for (const auto& c : cases) {
    warnings.clear();
    WUX_Cell* cell = board->GetCell(c.at);
    ASSERT_EQ(cell != nullptr, c.found) << c.at.x << ", " << c.at.y;
    if (cell) {
      const engine::Vector3 at = cell->transform.Position();
      EXPECT_EQ(Cells({&at, 1}), std::vector<CellAt>{c.cell});
    }
    EXPECT_EQ(warnings.size(), c.found ? 0u : 1u);
  }
  EXPECT_EQ(board->GetCellIndex(2.6f, -0.2f), (engine::Vector2Int{3, 0}));
}

}  // namespace
