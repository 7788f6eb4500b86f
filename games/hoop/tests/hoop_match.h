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
#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "games/hoop/autoplay.h"
#include "games/hoop/hoop_game_controller.h"
#include "games/hoop/hoop_ia_controller.h"
#include "games/hoop/hoop_score_controller.h"
#include "games/hoop/hoop_timer_controller.h"
#include "games/hoop/scene.h"

class HoopMatch : public ::testing::Test {
 protected:
  HoopMatch() {
    rt.log.ClearSinks();
    rt.log.AddSink([this](engine::LogLevel, std::string_view text) {
      logs.emplace_back(text);
      trace.push_back("log " + std::string(text));
    });
    rt.host.SetSink([this](std::string_view text) {
      events.emplace_back(text);
      eventTimes.push_back(rt.time.RealtimeSinceStartup());
      trace.push_back("event " + std::string(text));
    });
    InstallGames(rt, {HoopGameEntry()});
    rt.scenes.LoadScene(0);
    rt.RunFrames(2);
  }

  void Command(const std::string& text) { rt.PostHostMessage(text); }

  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / rt.Step());
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      rt.Tick();
    }
    return done();
  }
  bool RunUntilEvent(std::string_view text, double seconds = 150) {
    const size_t from = events.size();
    return RunUntil([&] { return std::find(events.begin() + from, events.end(), text) != events.end(); }, seconds);
  }
  bool RunUntilEventPrefix(std::string_view prefix, double seconds = 150) {
    const size_t from = events.size();
    return RunUntil([&] {
      return std::any_of(events.begin() + from, events.end(),
                         [&](const std::string& e) { return e.starts_with(prefix); });
    }, seconds);
  }
  bool RunUntilState(GameState state, double seconds = 150) {
    return RunUntil([&] { return Game() && Game()->gameState == state; }, seconds);
  }
  bool RunUntilClock(int clock, double seconds = 150) {
    return RunUntil([&] { return Timer() && Timer()->currentTime >= clock; }, seconds);
  }

  void Launch() {
    Command("launch|kelp_hoop|debug");
    ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  }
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

  int Count(std::string_view event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
  std::vector<std::string> EndTexts() const {
    std::vector<std::string> out;
    for (auto& e : events)
      if (e.starts_with("end|")) out.push_back(e);
    return out;
  }
  int EventIndex(std::string_view e) const {
    auto it = std::find(events.begin(), events.end(), e);
    return it == events.end() ? -1 : static_cast<int>(it - events.begin());
  }
  bool Logged(std::string_view text) const { return std::find(logs.begin(), logs.end(), text) != logs.end(); }
  int TraceIndex(std::string_view item) const {
    auto it = std::find(trace.begin(), trace.end(), item);
    return it == trace.end() ? -1 : static_cast<int>(it - trace.begin());
  }
  // Time away as a device spends it: the wall clock moves, no frame runs.
  void Away(double seconds) { rt.AdvanceWallClock(seconds); }

  engine::Runtime rt;
  std::vector<std::string> events;
  std::vector<double> eventTimes;
  std::vector<std::string> logs;
  std::vector<std::string> trace;
};
