#pragma once
// A whole jumper match driven as the host drives it: commands in, frames on the fixed step, tilt and taps
// injected, events and log lines out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "bridge/game_catalog.h"
#include "bridge/generic_game_controller.h"
#include "bridge/testing/match_harness.h"
#include "engine/core/runtime.h"
#include "games/jumper/autoplay.h"
#include "games/jumper/entry.h"
#include "games/jumper/jump_game_controller.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/jump_score_controller.h"
#include "games/jumper/jump_simulate_ghost.h"
#include "games/jumper/jump_spawn_controller.h"
#include "games/jumper/jump_ui_controller.h"

class JumperMatch : public ::testing::Test, protected MatchHarness {
 protected:
  JumperMatch() : MatchHarness({JumperGameEntry()}) {}

  void Launch() {
    Command("launch|kelp_jumper|debug");
    ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  }
  JumperAutoplay& Autoplay(AutoplayMode mode = AutoplayMode::Play) {
    AttachJumperAutoplay(rt.scenes.GetActiveScene(), mode);
    return *engine::FindObjectOfType<JumperAutoplay>();
  }
  bool RunUntilState(GameState state, double seconds) {
    return RunUntil([&] { return Game() && Game()->gameState == state; }, seconds);
  }

  static JumpGameController* Game() { return dynamic_cast<JumpGameController*>(GenericGameController::Instance()); }
  static JumpPlayerJump& Player() { return *engine::FindObjectOfType<JumpPlayerJump>(); }
  static JumpScoreController& Scores() { return *JumpScoreController::Instance(); }
  static JumpSimulateGhost& Ghost() { return *JumpSimulateGhost::Instance(); }
  static JumpUIController& Ui() { return *JumpUIController::Instance(); }
  static JumpSpawnController& Spawner() { return *JumpSpawnController::Instance(); }
};
