// Start-up, the host's commands and the autoplay: the prototype has no match and sends nothing to the host.
#include "games/squad_tactics/autoplay.h"
#include "games/squad_tactics/tests/squad_tactics_match.h"
#include "games/squad_tactics/wux_init_state.h"

namespace {
namespace v = squad_scene;
using T = WUX_UnitType;

class Controller : public SquadScene {};

TEST_F(Controller, StartUpEntersTheInitStateAndSendsNothing) {
  EXPECT_NE(dynamic_cast<WUX_InitState*>(Game().state.get()), nullptr);
  EXPECT_EQ(&Game().state->Context, &Game());
  EXPECT_TRUE(Move().ListenToUnits);
  // The condition never holds, so this lets the whole time limit pass and gives a late event or
  // error the chance to show up.
  RunUntil([] { return false; }, 5);
  EXPECT_EQ(events, std::vector<std::string>{});
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The match commands reach the bridge but find nothing to start, so each ends in a log line of its
// own and no event goes to the host.
TEST_F(Controller, TheHostsMatchCommandsFindNoControllerAndEndInTheBridgesLoggedFailure) {
  struct Case {
    const char* command;
    const char* logged;
  } cases[] = {
      {"training", "[Crash] launch training in Launcher"},
      {"names|Ann|Bob", "[Crash] launch training in Launcher"},
      {"powers|{\"powers\":[{\"type\":\"power_1\",\"value\":3}]}", "[Crash] failed on power parsing"},
      {"challenge|c1|10", "Crash Launcher / Cant launch game in Launcher"},
      {"appInBackground", "[Crash] launch appInBackground in Launcher"},
  };
  for (const auto& c : cases) {
    // The log is emptied for each row. The first two rows expect the same text, so without this
    // the second would pass on the line the first one left.
    logs.clear();
    Command(c.command);
    rt.RunFrames(2);
    EXPECT_TRUE(Logged(c.logged)) << c.command;
  }
  EXPECT_EQ(events, std::vector<std::string>{});
  // The board still answers.
  TapCell(1, 1);
  EXPECT_EQ(Move().CurrentUnit(), &Mine(T::Infantry));
}

TEST_F(Controller, RetryReloadsTheBoardAsItWasLaidOut) {
  TapCell(1, 1);
  TapCell(1, 3, 1.5);
  // The reloaded scene gets a different handle, which is how the wait below knows the reload has
  // happened. Until then the lookups would still find the units of the old board.
  const int handle = rt.scenes.GetActiveScene().Handle();
  Command("retry");
  ASSERT_TRUE(RunUntil([&] { return rt.scenes.GetActiveScene().Handle() != handle; }, 10));
  rt.RunFrames(2);
  EXPECT_EQ(Where(Mine(T::Infantry)), (CellAt{1, 1}));
  EXPECT_FALSE(Mine(T::Infantry).CurrentTurnMoved);
  EXPECT_NE(Game().state, nullptr);
  TapCell(1, 1);
  // Ten cells of the board lie within two steps of (1, 1), and the ranged infantry stands on one
  // of them, (3, 1), which leaves 9. Had the walk to (1, 3) survived the reload, the tap on (1, 1)
  // would select no unit.
  EXPECT_EQ(Lit(v::kMoveColor).size(), 9u);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(Controller, TheAutoplayTapsThroughEveryActionFromWhatTheScreenShows) {
  AttachSquadTacticsAutoplay(rt.scenes.GetActiveScene(), AutoplayMode::Play);
  auto& autoplay = *engine::FindObjectOfType<SquadTacticsAutoplay>();
  autoplay.rounds = 2;
  // The wait ends on failure too, so a stuck autoplay does not use up the time limit, and the next
  // check can print the first logged error.
  ASSERT_TRUE(RunUntil([&] { return autoplay.Done() || autoplay.Failed(); }, 60));
  EXPECT_TRUE(autoplay.Done()) << (Errors().empty() ? "" : Errors().front());
  // It walked the infantry next to the Tiger, and left nothing selected.
  EXPECT_EQ(Where(Mine(T::Infantry)), (CellAt{1, 3}));
  EXPECT_TRUE(Mine(T::Infantry).CurrentTurnMoved);
  EXPECT_FALSE(Mine(T::RangInfantry).CurrentTurnMoved);
  EXPECT_EQ(Label(), "End turn");
  EXPECT_EQ(Move().CurrentUnit(), nullptr);
  EXPECT_EQ(Attack().CurrentUnit(), nullptr);
  EXPECT_EQ(events, std::vector<std::string>{});
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(Controller, TheAutoplayNoticesABoardThatDoesNotAnswer) {
  // Units that no longer take taps: the first selection never shows.
  for (const auto& place : v::kUnits) Unit(place.owner, place.type).OnMoucePress.Clear();
  AttachSquadTacticsAutoplay(rt.scenes.GetActiveScene(), AutoplayMode::Play);
  auto& autoplay = *engine::FindObjectOfType<SquadTacticsAutoplay>();
  // Done is part of the condition as well, so an autoplay that wrongly finished would end the wait
  // and be caught by the check for Failed.
  ASSERT_TRUE(RunUntil([&] { return autoplay.Done() || autoplay.Failed(); }, 60));
  EXPECT_TRUE(autoplay.Failed());
  EXPECT_TRUE(Logged("Squad autoplay: the screen did not show the result of selecting a unit"));
}

}  // namespace
