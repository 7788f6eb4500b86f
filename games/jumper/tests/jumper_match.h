/*
 * Lets a test body act as the host: the fixture is itself the harness, loaded with one game, so
 * commands, frames and recorded events are used directly. Construction launches nothing, so a test
 * calls Launch or StartPlay before it touches scene objects. The accessors look their object up on
 * each call instead of keeping a pointer.
 */
#pragma once
// A whole jumper match driven as the host drives it: commands in, frames on the fixed step, tilt and taps
// injected, events, log lines and backend requests out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "bridge/game_catalog.h"
#include "bridge/generic_game_controller.h"
#include "bridge/testing/match_harness.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "games/jumper/autoplay.h"
#include "games/jumper/entry.h"
#include "games/jumper/jump_game_controller.h"
#include "games/jumper/jump_ghost_controller.h"
#include "games/jumper/jump_lerp_camera_to_pos.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/jump_power_controller.h"
#include "games/jumper/jump_score_controller.h"
#include "games/jumper/jump_simulate_ghost.h"
#include "games/jumper/jump_spawn_controller.h"
#include "games/jumper/jump_ui_controller.h"

class JumperMatch : public ::testing::Test, protected MatchHarness {
 protected:
  JumperMatch() : MatchHarness({JumperGameEntry()}) {
    // Hooked up before any command, so requests made during launch count too; the URL is copied
    // because a view need not outlive the call.
    rt.System<engine::HttpClient>().requestStarted.Add(
        [this](std::string_view, std::string_view url, std::string_view) { requests.emplace_back(url); });
  }

  void Launch() {
    Command("launch|kelp_jumper|debug");
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  }
  // Needs a loaded scene, and is called again after a retry to drive the new match.
  JumperAutoplay& Autoplay(AutoplayMode mode = AutoplayMode::Play) {
    AttachJumperAutoplay(rt.scenes.GetActiveScene(), mode);
    return *engine::FindObjectOfType<JumperAutoplay>();
  }
  bool RunUntilState(GameState state, double seconds) {
    // Until the controller exists the condition is just false, so the wait can span a scene load.
    return RunUntil([&] { return Game() && Game()->gameState == state; }, seconds);
  }
  // Launch, the play mode, and frames until play has begun (the player bounces in place without tilt).
  void StartPlay(const std::string& mode) {
    Launch();
    Command(mode);
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 10));
  }
  // The value is spliced in unquoted, so it must be valid JSON by itself: "3" yields "value":3.
  void Grant(const std::string& value) {
    Command(R"(powers|{"powers":[{"type":"power_1","value":)" + value + "}]}");
  }

  // Null when there is no controller or it is another game's; the accessors below dereference at
  // once.
  static JumpGameController* Game() { return dynamic_cast<JumpGameController*>(GenericGameController::Instance()); }
  static JumpPlayerJump& Player() { return *engine::FindObjectOfType<JumpPlayerJump>(); }
  static JumpScoreController& Scores() { return *JumpScoreController::Instance(); }
  static JumpSimulateGhost& Ghost() { return *JumpSimulateGhost::Instance(); }
  static JumpUIController& Ui() { return *JumpUIController::Instance(); }
  static JumpSpawnController& Spawner() { return *JumpSpawnController::Instance(); }
  static JumpPowerController& Power() { return *JumpPowerController::Instance(); }
  static JumpLerpCameraToPos& CameraRig() { return *JumpLerpCameraToPos::Instance(); }

  // Real time of the first event with this text, or -1.
  double TimeOf(std::string_view event) const {
    // Relies on events and eventTimes growing in step, so a replacement sink must append to both.
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i] == event) return eventTimes[i];
    return -1;
  }
  int EventIndex(std::string_view event) const {
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i] == event) return static_cast<int>(i);
    return -1;
  }

  std::vector<std::string> requests;
};
