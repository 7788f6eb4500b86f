/*
 * Gives match tests a fixture that hands the harness the ape runner's entry, launches its scene
 * and looks its controllers up anew at every call, so that a scene reload leaves no stale pointer
 * in the fixture.
 */
#pragma once
// A whole ape runner match driven as the host drives it: commands in, frames on the fixed step, swipes injected,
// events and log lines out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "bridge/generic_game_controller.h"
#include "bridge/testing/match_harness.h"
#include "engine/core/runtime.h"
#include "games/ape_runner/ape_game_controller.h"
#include "games/ape_runner/ape_player_controller.h"
#include "games/ape_runner/ape_score_controller.h"
#include "games/ape_runner/autoplay.h"
#include "games/ape_runner/entry.h"
#include "games/ape_runner/scene.h"

class ApeMatch : public ::testing::Test, protected MatchHarness {
 protected:
  ApeMatch() : MatchHarness({ApeRunnerGameEntry()}) {}

  void Launch() { ASSERT_TRUE(LaunchDebug(kApeRunnerGameId)); }
  // Attaches to whatever scene is active, so Launch has to come first.
  ApeRunnerAutoplay& Autoplay(AutoplayMode mode = AutoplayMode::Play, float stopAfter = -1) {
    AttachApeRunnerAutoplay(rt.scenes.GetActiveScene(), mode);
    auto* autoplay = engine::FindObjectOfType<ApeRunnerAutoplay>();
    autoplay->stopAfterDistance = stopAfter;
    return *autoplay;
  }
  // Null when the current instance is not an ape controller.
  Vinebrook::ApeGameController* Game() const {
    return dynamic_cast<Vinebrook::ApeGameController*>(GenericGameController::Instance());
  }
  Vinebrook::ApePlayerController* Ape() const { return engine::FindObjectOfType<Vinebrook::ApePlayerController>(); }
  Vinebrook::ApeScoreController* Score() const { return engine::FindObjectOfType<Vinebrook::ApeScoreController>(); }
  // False when the scene has no ape, so it needs no check beforehand.
  bool Dead() const { return Ape() && Ape()->IsDead(); }
  // Gives the first exact match, which also indexes eventTimes, or -1.
  int EventIndex(std::string_view e) const {
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i] == e) return static_cast<int>(i);
    return -1;
  }
  int EventIndexPrefix(std::string_view prefix) const {
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i].starts_with(prefix)) return static_cast<int>(i);
    return -1;
  }
};
