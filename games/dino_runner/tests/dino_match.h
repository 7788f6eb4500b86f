#pragma once
// A whole dino match driven as the host drives it: commands in, frames on the fixed step, events and log lines out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "bridge/testing/match_harness.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "games/dino_runner/autoplay.h"
#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/entry.h"
#include "games/dino_runner/scene.h"

class DinoMatch : public ::testing::Test, public MatchHarness {
 public:
  DinoMatch() : MatchHarness({DinoRunnerGameEntry()}) {}

  // "launch" from the launcher, up to the game's "gameReady".
  void Launch() { ASSERT_TRUE(LaunchDebug(kDinoRunnerGameId)); }

  DinoRunnerAutoplay& Autoplay(AutoplayMode mode, float stopAfterSeconds = -1) {
    AttachDinoRunnerAutoplay(rt.scenes.GetActiveScene(), mode);
    auto* autoplay = engine::FindObjectOfType<DinoRunnerAutoplay>();
    autoplay->stopAfterSeconds = stopAfterSeconds;
    return *autoplay;
  }

  static DINO_SceeneController& Hub() { return *DINO_SceeneController::Instance(); }
  static DINO_PlayerController& Runner() { return *Hub().PlayerController(); }

  void Touch() { engine::Input::Current().InjectTap({540, 960}); }
  // Touches and runs until the run has begun.
  void StartRun() {
    Touch();
    ASSERT_TRUE(RunUntil([] { return Hub().isGameStarted; }, 10));
  }
  void SwipeLeft() { engine::Input::Current().InjectSwipeSeconds({540, 800}, {240, 800}, 0.1f); }
  void SwipeRight() { engine::Input::Current().InjectSwipeSeconds({540, 800}, {840, 800}, 0.1f); }
};
