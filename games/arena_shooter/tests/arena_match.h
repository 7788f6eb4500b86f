#pragma once
// A whole arena match driven as the host drives it: commands in, frames on the fixed step, touches on the
// joystick, events and log lines out.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "bridge/testing/match_harness.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform_utility.h"
#include "games/arena_shooter/autoplay.h"
#include "games/arena_shooter/entry.h"
#include "games/arena_shooter/qex_enemy_spawner.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_main_ui.h"
#include "games/arena_shooter/qex_player_controller.h"
#include "games/arena_shooter/qex_score_controller.h"
#include "games/arena_shooter/qex_stopwatch.h"
#include "games/arena_shooter/qex_swarm_controller.h"
#include "games/arena_shooter/scene.h"

class ArenaMatch : public ::testing::Test, public MatchHarness {
 public:
  ArenaMatch() : MatchHarness({ArenaShooterGameEntry()}) {}

  bool RunUntilEvent(std::string_view text, double seconds = 300) { return MatchHarness::RunUntilEvent(text, seconds); }
  bool RunUntilEventPrefix(std::string_view prefix, double seconds = 300) {
    return MatchHarness::RunUntilEventPrefix(prefix, seconds);
  }

  // "launch" from the launcher, up to the game's "gameReady".
  void Launch() { ASSERT_TRUE(LaunchDebug(kArenaShooterGameId)); }
  static std::string PowersCommand(float value) {
    return "powers|{\"powers\":[{\"type\":\"power_1\",\"value\":" + std::to_string(value) + "}]}";
  }

  ArenaAutoplay& Autoplay(float standStillAfter) {
    AttachArenaShooterAutoplay(rt.scenes.GetActiveScene(), AutoplayMode::Play);
    auto* autoplay = engine::FindObjectOfType<ArenaAutoplay>();
    autoplay->standStillAfter = standStillAfter;
    return *autoplay;
  }

  // The game's parts, as a test may read them.
  static QEX_GameController& Hub() { return *QEX_GameController::Instance(); }
  static QEX_PlayerController& Hero() { return *Hub().PlayerController(); }
  static QEX_HealthSystem& HeroHealth() { return *Hero().HealthSystem(); }
  static int Score() { return Hub().ScoreController()->Score(); }
  static int Seconds() { return Hub().Stopwatch()->ElapsedSeconds(); }
  static int Enemies() { return Hub().SwarmController()->Count(); }

  // A thumb on the joystick, pushed up to `share` of its reach in a direction.
  engine::Vector2 StickPoint(engine::Vector2 direction, float share = 0.9f) {
    engine::RectTransform& rect = engine::RectOf(Hub().QEX_MainUI()->Joystick()->gameObject);
    const engine::Vector2 centre = engine::RectTransformUtility::ScreenCenterOf(rect);
    return centre + direction.normalized() * (rect.rect().width / 2 * share);
  }
  void PressStick(engine::Vector2 direction) { engine::Input::Current().InjectPress(StickPoint(direction)); }
  void MoveStick(engine::Vector2 direction) { engine::Input::Current().InjectMove(StickPoint(direction)); }
  void ReleaseStick() { engine::Input::Current().InjectRelease(); }
};
