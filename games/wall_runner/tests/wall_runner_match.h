#pragma once
// A whole wall-jump runner match driven as the host drives it: commands in, frames on the fixed step, taps
// injected, events and log lines out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "bridge/generic_game_controller.h"
#include "bridge/testing/match_harness.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "games/wall_runner/autoplay.h"
#include "games/wall_runner/entry.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_player_controller.h"
#include "games/wall_runner/plov_score_system.h"

class WallRunnerMatch : public ::testing::Test, public MatchHarness {
 public:
  WallRunnerMatch() : MatchHarness({WallRunnerGameEntry()}) {}

  bool RunUntilEvent(std::string_view text, double seconds = 120) { return MatchHarness::RunUntilEvent(text, seconds); }
  bool RunUntilEventPrefix(std::string_view prefix, double seconds = 120) {
    return MatchHarness::RunUntilEventPrefix(prefix, seconds);
  }

  // "launch" from the launcher, up to the game's "gameReady".
  void Launch() { ASSERT_TRUE(LaunchDebug("kelp_wall_runner")); }
  WallRunnerAutoplay& Autoplay(AutoplayMode mode, int stopAfterScore = WallRunnerAutoplay::kDefaultStopScore) {
    AttachWallRunnerAutoplay(rt.scenes.GetActiveScene(), mode);
    auto* autoplay = engine::FindObjectOfType<WallRunnerAutoplay>();
    autoplay->stopAfterScore = stopAfterScore;
    return *autoplay;
  }
  void Tap() { engine::Input::Current().InjectTap({540, 960}); }

  static GenericGameController& Game() { return *GenericGameController::Instance(); }
  static Plov_GameController& Hub() { return *Plov_GameController::Instance(); }
  static Plov_PlayerController& Player() { return *Hub().PlayerController(); }
  static Plov_ScoreSystem& Scores() { return *Hub().ScoreSystem(); }
};
