#pragma once
// A whole swimmer match driven as the host drives it: commands in, frames on the fixed step, events, log lines and
// backend requests out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/game_catalog.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "games/swimmer/autoplay.h"
#include "games/swimmer/scene.h"

class SwimmerMatch : public ::testing::Test {
 public:
  SwimmerMatch() {
    rt.log.ClearSinks();
    rt.log.AddSink([this](engine::LogLevel level, std::string_view text) {
      logs.emplace_back(text);
      trace.push_back(std::string("log ") + engine::LogLevelName(level) + " " + std::string(text));
    });
    rt.host.SetSink([this](std::string_view text) {
      events.emplace_back(text);
      trace.push_back("event " + std::string(text));
    });
    InstallGames(rt, {SwimmerGameEntry()});
    rt.scenes.LoadScene(0);
    rt.RunFrames(2);
  }

  void Command(const std::string& text) { rt.PostHostMessage(text); }

  // Runs frames until the test holds or the simulated seconds run out; true when it held.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / rt.Step());
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      rt.Tick();
    }
    return done();
  }
  bool RunUntilEvent(std::string_view text, double seconds = 120) {
    const size_t from = events.size();
    return RunUntil([&] { return std::find(events.begin() + from, events.end(), text) != events.end(); }, seconds);
  }
  bool RunUntilEventPrefix(std::string_view prefix, double seconds = 120) {
    const size_t from = events.size();
    return RunUntil([&] {
      return std::any_of(events.begin() + from, events.end(), [&](const std::string& e) { return e.starts_with(prefix); });
    }, seconds);
  }

  // "launch" from the launcher, up to the game's "gameReady".
  void Launch() {
    Command("launch|drifty_kelp|debug");
    ASSERT_TRUE(RunUntilEvent("gameReady", 10));
  }

  SwimmerAutoplay& Autoplay(AutoplayMode mode, int stopAfterPipes = -1) {
    AttachSwimmerAutoplay(rt.scenes.GetActiveScene(), mode);
    auto* autoplay = engine::FindObjectOfType<SwimmerAutoplay>();
    autoplay->stopAfterPipes = stopAfterPipes;
    return *autoplay;
  }

  int Count(std::string_view event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }
  std::vector<std::string> EndTexts() const {
    std::vector<std::string> out;
    for (auto& e : events)
      if (e.starts_with("end|")) out.push_back(e);
    return out;
  }
  bool Logged(std::string_view text) const { return std::find(logs.begin(), logs.end(), text) != logs.end(); }
  // Position of an item in the combined trace of log lines and events, or -1.
  int TraceIndex(std::string_view item) const {
    auto it = std::find(trace.begin(), trace.end(), item);
    return it == trace.end() ? -1 : static_cast<int>(it - trace.begin());
  }

  void Tap() { engine::Input::Current().InjectTap({540, 960}); }

  engine::Runtime rt;
  std::vector<std::string> events;
  std::vector<std::string> logs;
  std::vector<std::string> trace;
};
