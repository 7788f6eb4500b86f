#pragma once
// A whole hoop match driven as the host drives it: commands in, frames on the fixed step, swipes injected, events
// and log lines out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/game_catalog.h"
#include "bridge/testing/match_harness.h"
#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "games/hoop/autoplay.h"
#include "games/hoop/entry.h"
#include "games/hoop/hoop_game_controller.h"
#include "games/hoop/hoop_ia_controller.h"
#include "games/hoop/hoop_score_controller.h"
#include "games/hoop/hoop_timer_controller.h"
#include "games/hoop/scene.h"

class HoopMatch : public ::testing::Test, protected MatchHarness {
 protected:
  HoopMatch() : MatchHarness({HoopGameEntry()}) {}

  bool RunUntilEvent(std::string_view text, double seconds = 150) { return MatchHarness::RunUntilEvent(text, seconds); }
  bool RunUntilEventPrefix(std::string_view prefix, double seconds = 150) {
    return MatchHarness::RunUntilEventPrefix(prefix, seconds);
  }
  bool RunUntilState(GameState state, double seconds = 150) {
    return RunUntil([&] { return Game() && Game()->gameState == state; }, seconds);
  }
  bool RunUntilClock(int clock, double seconds = 150) {
    return RunUntil([&] { return Timer() && Timer()->currentTime >= clock; }, seconds);
  }

  void Launch() { ASSERT_TRUE(LaunchDebug("kelp_hoop")); }
  HoopAutoplay& Autoplay(AutoplayMode mode) {
    AttachHoopAutoplay(rt.scenes.GetActiveScene(), mode);
    return *engine::FindObjectOfType<HoopAutoplay>();
  }
  // Launch, a challenge, autoplay, and play up to IN_GAME.
  void StartChallenge(int target, AutoplayMode mode = AutoplayMode::Play) {
    Launch();
    Command("challenge|c1|" + std::to_string(target));
    Autoplay(mode);
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 30));
  }

  HoopGameController* Game() const { return dynamic_cast<HoopGameController*>(GenericGameController::Instance()); }
  HoopTimerController* Timer() const { return engine::FindObjectOfType<HoopTimerController>(); }
  HoopIAController* Opponent() const { return engine::FindObjectOfType<HoopIAController>(); }
  HoopScoreController* Scores() const { return engine::FindObjectOfType<HoopScoreController>(); }

  int EventIndex(std::string_view e) const {
    auto it = std::find(events.begin(), events.end(), e);
    return it == events.end() ? -1 : static_cast<int>(it - events.begin());
  }
  // Time away as a device spends it: the wall clock moves, no frame runs.
  void Away(double seconds) { rt.AdvanceWallClock(seconds); }
};
