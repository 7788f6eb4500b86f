#pragma once
// A whole slicing match driven as the host drives it: commands in, frames on the fixed step, strokes injected,
// events and log lines out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "bridge/generic_game_controller.h"
#include "bridge/testing/match_harness.h"
#include "engine/core/runtime.h"
#include "games/slicer/autoplay.h"
#include "games/slicer/entry.h"
#include "games/slicer/food_behaviour.h"
#include "games/slicer/ninja_game_controller.h"
#include "games/slicer/ninja_score_controller.h"
#include "games/slicer/ninja_spawn_controller.h"

class SlicerMatch : public ::testing::Test, protected MatchHarness {
 protected:
  SlicerMatch() : MatchHarness({SlicerGameEntry()}) {}

  bool RunUntilEvent(std::string_view text, double seconds = 200) { return MatchHarness::RunUntilEvent(text, seconds); }
  bool RunUntilEventPrefix(std::string_view prefix, double seconds = 200) {
    return MatchHarness::RunUntilEventPrefix(prefix, seconds);
  }
  bool RunUntilState(GameState state, double seconds = 200) {
    return RunUntil([&] { return Game() && Game()->gameState == state; }, seconds);
  }

  void Launch() { ASSERT_TRUE(LaunchDebug("kelp_slicer")); }
  SlicerAutoplay& Autoplay(AutoplayMode mode = AutoplayMode::Play) {
    AttachSlicerAutoplay(rt.scenes.GetActiveScene(), mode);
    return *engine::FindObjectOfType<SlicerAutoplay>();
  }

  // Challenge or training up to the tutorial, its food cut as the blade would cut it, and the countdown up to
  // play.
  void PlayUpToTheWaves(const std::string& mode) {
    Launch();
    Command(mode);
    ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
    FoodBehaviour* food = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (food = FirstThrown()) != nullptr; }, 5));
    food->Sliced();
    ASSERT_EQ(Game()->gameState, GameState::DECOUNT);
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 5));
  }
  FoodBehaviour* FirstThrown() const {
    for (const auto& thrown : Spawner()->currentSpawn)
      if (thrown)
        if (auto* food = thrown->GetComponent<FoodBehaviour>(); food && !food->sliced) return food;
    return nullptr;
  }
  // Throws one object of this template from the first throw point.
  FoodBehaviour* Throw(const engine::Prefab& prefab) {
    auto* spawner = Spawner();
    engine::GameObject* thrown = spawner->SpawnAndThrow(prefab, spawner->spawns.front()->transform, true);
    return thrown ? thrown->GetComponent<FoodBehaviour>() : nullptr;
  }

  NinjaGameController* Game() const { return dynamic_cast<NinjaGameController*>(GenericGameController::Instance()); }
  NinjaScoreController* Scores() const { return engine::FindObjectOfType<NinjaScoreController>(); }
  NinjaSpawnController* Spawner() const { return engine::FindObjectOfType<NinjaSpawnController>(); }

  int EventIndex(std::string_view e) const {
    auto it = std::find(events.begin(), events.end(), e);
    return it == events.end() ? -1 : static_cast<int>(it - events.begin());
  }
  double EventTime(std::string_view e) const {
    const int i = EventIndex(e);
    return i < 0 ? -1 : eventTimes[static_cast<size_t>(i)];
  }
};
