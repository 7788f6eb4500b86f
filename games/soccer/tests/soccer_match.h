/*
 * Gives the soccer tests one fixture over the match harness, with shortcuts to launch, wait,
 * attach the autoplay and reach the game's objects. The object lookups search again at each call,
 * so after a reload they give the new scene's objects, and they can give null while none exists.
 * Waits return false when their limit in seconds runs out.
 */
#pragma once
// A whole soccer match driven as the host drives it: commands in, frames on the fixed step, swipes and taps
// injected, events and log lines out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "bridge/generic_game_controller.h"
#include "bridge/testing/match_harness.h"
#include "engine/core/runtime.h"
#include "games/soccer/autoplay.h"
#include "games/soccer/entry.h"
#include "games/soccer/soccer_ball.h"
#include "games/soccer/soccer_game_controller.h"
#include "games/soccer/soccer_score_controller.h"
#include "games/soccer/soccer_simulate_ghost.h"
#include "games/soccer/soccer_ui_controller.h"

class SoccerMatch : public ::testing::Test, protected MatchHarness {
 protected:
  SoccerMatch() : MatchHarness({SoccerGameEntry()}) {}

  // Hides the harness function of the same name to add a default limit. The call must stay
  // qualified, or it would call itself.
  bool RunUntilEvent(std::string_view text, double seconds = 200) { return MatchHarness::RunUntilEvent(text, seconds); }
  bool RunUntilEventPrefix(std::string_view prefix, double seconds = 200) {
    return MatchHarness::RunUntilEventPrefix(prefix, seconds);
  }
  bool RunUntilState(GameState state, double seconds = 200) {
    // The controller can be absent while a scene loads, so it is checked before its state is read.
    return RunUntil([&] { return Game() && Game()->gameState == state; }, seconds);
  }
  bool RunUntilBallReady(double seconds = 10) {
    return RunUntil([&] { return Ball() && Ball()->bTargetReady; }, seconds);
  }

  void Launch() {
    Command("launch|kelp_soccer|debug");
    // A failed ASSERT returns from this function alone; the calling test carries on.
    ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  }
  SoccerAutoplay& Autoplay(AutoplayMode mode = AutoplayMode::Play) {
    AttachSoccerAutoplay(rt.scenes.GetActiveScene(), mode);
    // The result is dereferenced at once, so the attach must have put an autoplay in the scene.
    return *engine::FindObjectOfType<SoccerAutoplay>();
  }
  // Launch, the mode, the tutorial kick by the autoplay, and the countdown up to play; the autoplay is taken off.
  void PlayUpToTheMatch(const std::string& mode) {
    Launch();
    Command(mode);
    SoccerAutoplay& autoplay = Autoplay();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 20));
    engine::Destroy(autoplay.gameObject);
    // The frame lets the removal take effect before the test goes on.
    rt.RunFrames(1);
  }

  // The cast gives null when there is no controller or when it belongs to another game.
  SoccerGameController* Game() const { return dynamic_cast<SoccerGameController*>(GenericGameController::Instance()); }
  SoccerBall* Ball() const { return engine::FindObjectOfType<SoccerBall>(); }
  SoccerScoreController* Scores() const { return engine::FindObjectOfType<SoccerScoreController>(); }
  SoccerUIController* Ui() const { return engine::FindObjectOfType<SoccerUIController>(); }
  SoccerSimulateGhost* Ghost() const { return engine::FindObjectOfType<SoccerSimulateGhost>(); }

  int EventIndex(std::string_view e) const {
    // Finds the first occurrence, or -1 when the event was not sent.
    auto it = std::find(events.begin(), events.end(), e);
    return it == events.end() ? -1 : static_cast<int>(it - events.begin());
  }
  int Logs(std::string_view text) const { return static_cast<int>(std::count(logs.begin(), logs.end(), text)); }
};
