// The prototype's actions through injected taps, as a player makes them. The screen points are the ones
// host/cli/tests/scripts/squad_tactics.vscript taps.
#include "games/squad_tactics/tests/squad_tactics_match.h"

namespace {
namespace v = squad_scene;
using T = WUX_UnitType;

constexpr engine::Vector2 kInfantry{300, 480};       // cell (1, 1)
constexpr engine::Vector2 kInfantryTarget{300, 720};  // cell (1, 3)
constexpr engine::Vector2 kFarCorner{900, 1080};      // cell (6, 6)
constexpr engine::Vector2 kHeavy{780, 480};           // cell (5, 1)
constexpr engine::Vector2 kEndTurn{540, 154};
constexpr engine::Vector2 kCancel{238, 154};
constexpr engine::Vector2 kMoveButton{594, 154};
constexpr engine::Vector2 kAttackButton{886, 154};

class Selection : public SquadScene {};

TEST_F(Selection, TheScriptedScreenPointsAreTheCellsAndButtonsTheyName) {
  auto screen = [](int x, int y) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({static_cast<float>(x), static_cast<float>(y), 0});
    return engine::Vector2{s.x, s.y};
  };
  for (auto [cell, point] : {std::pair{screen(1, 1), kInfantry}, {screen(1, 3), kInfantryTarget},
                              {screen(6, 6), kFarCorner}, {screen(5, 1), kHeavy}}) {
    EXPECT_NEAR(cell.x, point.x, 0.01f);
    EXPECT_NEAR(cell.y, point.y, 0.01f);
  }
  EXPECT_NEAR(ScreenOf(squad_names::kEndTurnPosition).x, kEndTurn.x, 1);
  EXPECT_NEAR(ScreenOf(squad_names::kCancelPosition).x, kCancel.x, 1);
  EXPECT_NEAR(ScreenOf(squad_names::kMoveButton).x, kMoveButton.x, 1);
  EXPECT_NEAR(ScreenOf(squad_names::kAttackButton).x, kAttackButton.x, 1);
  EXPECT_NEAR(ScreenOf(squad_names::kMoveButton).y, kMoveButton.y, 1);
}

TEST_F(Selection, AUnitWalksToALitCellAndThenAimsAtTheEnemyInRange) {
  EXPECT_EQ(Label(), "End turn");
  WUX_Unit& infantry = Mine(T::Infantry);

  Tap(kInfantry);
  EXPECT_EQ(Move().CurrentUnit(), &infantry);
  EXPECT_EQ(Lit(v::kMoveColor),
            Sorted({{1, 2}, {1, 0}, {0, 1}, {2, 1}, {1, 3}, {0, 2}, {2, 2}, {0, 0}, {2, 0}}));
  EXPECT_EQ(Label(), "Cancel");

  // Beside the lit set: nothing happens.
  Tap(kFarCorner);
  EXPECT_EQ(Move().CurrentUnit(), &infantry);
  EXPECT_EQ(Lit(v::kMoveColor).size(), 9u);
  EXPECT_EQ(Where(infantry), (CellAt{1, 1}));

  Tap(kInfantryTarget, 0.1);
  EXPECT_EQ(Cell(1, 3).Unit(), &infantry);
  EXPECT_EQ(Cell(1, 1).Unit(), nullptr);
  EXPECT_TRUE(infantry.CurrentTurnMoved);
  EXPECT_FALSE(infantry.CurrentTurnAttacked);
  EXPECT_EQ(Move().CurrentUnit(), nullptr);
  // The old cell takes taps again; the new one leaves them to the unit.
  EXPECT_TRUE(Cell(1, 1).gridCollider->Enabled());
  EXPECT_FALSE(Cell(1, 3).gridCollider->Enabled());
  ASSERT_TRUE(RunUntil([&] { return Where(infantry) == CellAt{1, 3} && infantry.transform.Position().y == 3; }, 2));
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(infantry.transform.Position(), (engine::Vector3{1, 3, 0}));
  EXPECT_EQ(Shown(), 0);

  // The walked unit again: the enemy in front in the enemies' colour, the rest of the range in its own.
  Tap(kInfantryTarget);
  EXPECT_EQ(Attack().CurrentUnit(), &infantry);
  EXPECT_EQ(Lit(v::kEnemiesColor), (std::vector<CellAt>{{1, 5}}));
  EXPECT_EQ(Lit(v::kAttackRangeColor),
            Sorted({{1, 4}, {1, 2}, {0, 3}, {2, 3}, {0, 4}, {2, 4}, {1, 1}, {0, 2}, {2, 2}, {3, 3}}));
  EXPECT_FALSE(Move().ListenToUnits);

  Tap(kCancel);
  EXPECT_EQ(Label(), "End turn");
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(Attack().CurrentUnit(), nullptr);
  EXPECT_TRUE(Move().ListenToUnits);

  // End turn changes nothing.
  Tap(kEndTurn);
  EXPECT_EQ(Label(), "End turn");
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(Move().CurrentUnit(), nullptr);
  EXPECT_EQ(Attack().CurrentUnit(), nullptr);
  EXPECT_EQ(Where(infantry), (CellAt{1, 3}));
  EXPECT_EQ(events, std::vector<std::string>{});
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(Selection, MoveAndAttackSwitchTheSelectedUnit) {
  WUX_Unit& heavy = Mine(T::HeavyInfantry);
  const auto reachable = Sorted({{5, 2}, {5, 0}, {4, 1}, {6, 1}, {5, 3}, {4, 2}, {6, 2}, {4, 0}, {6, 0}});
  Tap(kHeavy);
  EXPECT_EQ(Lit(v::kMoveColor), reachable);

  Tap(kAttackButton);
  EXPECT_EQ(Move().CurrentUnit(), nullptr);
  EXPECT_EQ(Attack().CurrentUnit(), &heavy);
  EXPECT_EQ(Lit(v::kMoveColor), std::vector<CellAt>{});
  EXPECT_EQ(Lit(v::kEnemiesColor), std::vector<CellAt>{});
  // Its own neighbour's cell is part of the range.
  auto range = reachable;
  range.push_back({3, 1});
  EXPECT_EQ(Lit(v::kAttackRangeColor), Sorted(range));

  Tap(kMoveButton);
  EXPECT_EQ(Attack().CurrentUnit(), nullptr);
  EXPECT_EQ(Move().CurrentUnit(), &heavy);
  EXPECT_EQ(Lit(v::kMoveColor), reachable);
  EXPECT_EQ(Lit(v::kAttackRangeColor), std::vector<CellAt>{});
  EXPECT_EQ(Label(), "Cancel");

  Tap(kCancel);
  EXPECT_EQ(Label(), "End turn");
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(Move().CurrentUnit(), nullptr);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(Selection, AfterAnAttackSelectionMoveLightsNothingForAUnitThatHasMoved) {
  WUX_Unit& infantry = Mine(T::Infantry);
  Tap(kInfantry);
  Tap(kInfantryTarget, 1.5);
  Tap(kInfantryTarget);
  ASSERT_EQ(Attack().CurrentUnit(), &infantry);
  Tap(kMoveButton);
  EXPECT_EQ(Move().CurrentUnit(), nullptr);
  EXPECT_EQ(Attack().CurrentUnit(), nullptr);
  EXPECT_EQ(Shown(), 0);
  // Still in the Cancel layout: only Cancel returns it.
  EXPECT_EQ(Label(), "Cancel");
}

TEST_F(Selection, LandmarksAndWaterRefuseSomeUnitsTheirCells) {
  // The ranged infantry may not enter the buff at (4, 2), nor the water at (3, 3); the heavy infantry may enter the
  // buff.
  TapCell(3, 1);
  EXPECT_EQ(Lit(v::kMoveColor), Sorted({{3, 2}, {3, 0}, {2, 1}, {4, 1}, {2, 2}, {2, 0}, {4, 0}}));
  TapCell(5, 1);
  const auto lit = Lit(v::kMoveColor);
  EXPECT_NE(std::find(lit.begin(), lit.end(), CellAt{4, 2}), lit.end());
}

TEST_F(Selection, EveryBoardUnitStartsFromTheBaseStatsOnItsCell) {
  for (const auto& place : v::kUnits) {
    WUX_Unit& unit = Unit(place.owner, place.type);
    EXPECT_EQ(unit.MoveRange(), (engine::Vector2Int{v::kMoveMin, v::kMoveMax})) << unit.Name();
    EXPECT_EQ(unit.MinMaxAttackRange(), (engine::Vector2Int{v::kAttackMin, v::kAttackMax})) << unit.Name();
    EXPECT_EQ(unit.Health(), v::kBaseHealth);
    EXPECT_EQ(Cell(place.x, place.y).Unit(), &unit);
    EXPECT_FALSE(Cell(place.x, place.y).gridCollider->Enabled());
    EXPECT_EQ(unit.ID()->UnitType(), place.type);
  }
}

TEST_F(Selection, AnEnemyUnitTappedDuringAnAimIsIgnored) {
  Tap(kInfantry);
  Tap(kInfantryTarget, 1.5);
  Tap(kInfantryTarget);
  // The Tiger's cell takes no taps (its unit's collider does), and its unit is neither walked nor aimed.
  TapCell(1, 5);
  EXPECT_EQ(Attack().CurrentUnit(), &Mine(T::Infantry));
  EXPECT_EQ(Move().CurrentUnit(), nullptr);
  EXPECT_EQ(Lit(v::kEnemiesColor), (std::vector<CellAt>{{1, 5}}));
}

}  // namespace
