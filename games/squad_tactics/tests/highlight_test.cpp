// The highlight pool, and units off the laid-out board.
#include "games/squad_tactics/tests/squad_tactics_match.h"

namespace {
namespace v = squad_scene;
using T = WUX_UnitType;

class Highlights : public SquadScene {
 public:
  WUX_GridEffectDisplayer& Display() { return *Game().EffectDisplayer(); }
  // Gives count positions from the left end of row y, going on in the row above once a row is
  // full: index kBoardWidth lands on (0, y + 1). That lets a test ask for more positions than one
  // row holds.
  static std::vector<engine::Vector3> Row(int y, int count) {
    std::vector<engine::Vector3> row;
    for (int i = 0; i < count; ++i) row.push_back({static_cast<float>(i % v::kBoardWidth), static_cast<float>(y + i / v::kBoardWidth), 0});
    return row;
  }
};

TEST_F(Highlights, TwoSetsInARowTakeTwoSetsOfTilesAndAResetReturnsThemAll) {
  Display().ShowAt(Row(0, 5), v::kMoveColor);
  Display().ShowAt(Row(2, 4), v::kEnemiesColor);
  // Tiles move between two lists, coverEffect for the free ones and usedEffect for the lit ones,
  // and together they make up the pool. The second call adds its 4 to the 5 already lit instead of
  // replacing them.
  EXPECT_EQ(Display().usedEffect.size(), 9u);
  EXPECT_EQ(Display().coverEffect.size(), static_cast<size_t>(v::kHighlightPool - 9));
  // The tiles fade in, so their colours are read after the rise time has passed.
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(Lit(v::kMoveColor).size(), 5u);
  EXPECT_EQ(Lit(v::kEnemiesColor).size(), 4u);
  // Full alpha is the scene's, over its rise time.
  for (auto* tile : engine::GameObject::Find(squad_names::kHighlights)->GetComponentsInChildren<WUX_CoverEffect>())
    if (tile->effectRenderer->color.a > 0) {
      EXPECT_FLOAT_EQ(tile->effectRenderer->color.a, v::kHighlightAlpha);
    }

  Display().ResetEffects();
  EXPECT_TRUE(Display().usedEffect.empty());
  EXPECT_EQ(Display().coverEffect.size(), static_cast<size_t>(v::kHighlightPool));
  // The lists change as soon as the reset is called, but the tiles need this time to fade out
  // before none is shown.
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(Shown(), 0);
}

TEST_F(Highlights, AnEmptyPoolSkipsThePositionsItCannotLightAndLightsTheRest) {
  // Two positions more than the pool has tiles, so two of them find it empty. Each miss logs one
  // error and the loop goes on, which is why both counts below are 2.
  Display().ShowAt(Row(0, v::kHighlightPool + 2), v::kMoveColor);
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(Lit(v::kMoveColor).size(), static_cast<size_t>(v::kHighlightPool));
  EXPECT_EQ(std::count(logs.begin(), logs.end(), "WUX - Effect is zero"), 2);
  EXPECT_EQ(Errors().size(), 2u);
  // Once they are given back, the same tiles light again.
  Display().ResetEffects();
  Display().ShowAt(Row(3, 2), v::kMoveColor);
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(Lit(v::kMoveColor), (std::vector<CellAt>{{0, 3}, {1, 3}}));
}

TEST_F(Highlights, TheLargestLitSetFitsThePool) {
  // Two steps around the middle of the open top rows: the largest set a selection lights.
  auto all = [](const WUX_Cell&) { return true; };
  // Accepting every cell gives the upper bound, since occupied or refused cells can but shrink the
  // set. Around (3, 4) there are 4 cells at one step and 8 at two, 12 in all. A longer move range
  // would need a larger pool, or a selection would leave cells dark.
  const auto cells = Board().GetMovePoints({v::kMoveMin, v::kMoveMax}, &Cell(3, 4), all);
  EXPECT_EQ(cells.size(), static_cast<size_t>(v::kHighlightPool));
}

TEST_F(Highlights, AUnitOffTheBoardIsNeitherPlacedNorSelected) {
  engine::GameObject& obj = engine::GameObject::Create(rt.scenes.GetActiveScene(), "Stray");
  obj.transform.SetPosition({-3, 2, 0});
  auto& id = obj.AddComponent<WUX_UnitID>();
  id.playerGuid = v::kPlayer;
  auto& stray = obj.AddComponent<WUX_Unit>();
  stray.id = &id;
  stray.moveRange = {0, 2};
  rt.RunFrames(1);
  Game().UnitManager()->AddUnit(stray);
  EXPECT_TRUE(Logged("WUX - Stray stands off the board and is not placed"));
  EXPECT_EQ(stray.transform.Position(), (engine::Vector3{-3, 2, 0}));
  // Every cell is searched, because the unit must not end up on some nearby cell in place of the
  // one it lacks.
  for (auto& column : Board().cells)
    for (auto& cell : column.values) EXPECT_NE(cell->Unit(), &stray);

  // Both ways of selecting are tried directly, as no cell can be tapped for this unit. Each has to
  // turn it away before it lights tiles or changes the bottom panel.
  Move().SetupUnit(&stray);
  Attack().TrySetupUnit(&stray);
  EXPECT_EQ(Move().CurrentUnit(), nullptr);
  EXPECT_EQ(Attack().CurrentUnit(), nullptr);
  EXPECT_EQ(Display().usedEffect.size(), 0u);
  EXPECT_EQ(Label(), "End turn");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  // Listed once: adding it again changes nothing.
  const size_t count = Game().UnitManager()->units.size();
  Game().UnitManager()->AddUnit(stray);
  EXPECT_EQ(Game().UnitManager()->units.size(), count);
}

TEST_F(Highlights, ASpawnedUnitStandsOnItsCellAndAnswersTaps) {
  // The spawn point is off centre on purpose: (3.2, 2.9) lies in cell (3, 3), and the unit is
  // expected to snap to that cell's centre.
  WUX_Unit* unit = Game().Spawner()->SpawnUnit({3.2f, 2.9f, 0}, Game().StatsManager()->stats[1]);
  ASSERT_NE(unit, nullptr);
  rt.RunFrames(1);
  EXPECT_EQ(unit->transform.Position(), (engine::Vector3{3, 3, 0}));
  EXPECT_EQ(Cell(3, 3).Unit(), unit);
  EXPECT_EQ(unit->transform.Parent(), Game().Spawner()->parent.Get());
  // The tap goes through the unit's own input, so this also shows that a unit spawned later is
  // wired up like those the scene began with.
  TapCell(3, 3);
  EXPECT_EQ(Move().CurrentUnit(), unit);
}

}  // namespace
