#pragma once
// Drives whole matches as the host does, for the games' tests: commands in, frames on the fixed step, events and
// log lines out, in one trace.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/game_catalog.h"
#include "engine/core/runtime.h"

class MatchHarness {
 public:
  // Installs the games and opens the launcher.
  explicit MatchHarness(std::vector<GameEntry> games) {
    rt.log.ClearSinks();
    rt.log.AddSink([this](engine::LogLevel level, std::string_view text) {
      logs.emplace_back(text);
      trace.push_back(std::string("log ") + engine::LogLevelName(level) + " " + std::string(text));
    });
    rt.host.SetSink([this](std::string_view text) {
      events.emplace_back(text);
      eventTimes.push_back(rt.time.RealtimeSinceStartup());
      trace.push_back("event " + std::string(text));
    });
    InstallGames(rt, std::move(games));
    rt.scenes.LoadScene(0);
    rt.RunFrames(2);
  }

  void Command(const std::string& text) { rt.PostHostMessage(text); }
  // The launcher's "launch|{gameId}|debug", then frames until the game sends "gameReady"; true once it did.
  bool LaunchDebug(std::string_view gameId, double seconds = 10) {
    Command("launch|" + std::string(gameId) + "|debug");
    return RunUntilEvent("gameReady", seconds);
  }

  // Runs frames until done() holds or the simulated seconds run out; true when it held.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / rt.Step());
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      rt.Tick();
    }
    return done();
  }
  bool RunUntilEvent(std::string_view text, double seconds) {
    const size_t from = events.size();
    return RunUntil([&] { return std::find(events.begin() + from, events.end(), text) != events.end(); }, seconds);
  }
  bool RunUntilEventPrefix(std::string_view prefix, double seconds) {
    const size_t from = events.size();
    return RunUntil([&] {
      return std::any_of(events.begin() + from, events.end(),
                         [&](const std::string& e) { return e.starts_with(prefix); });
    }, seconds);
  }

  int Count(std::string_view event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
  std::vector<std::string> EndTexts() const {
    std::vector<std::string> out;
    for (auto& e : events)
      if (e.starts_with("end|")) out.push_back(e);
    return out;
  }
  bool Logged(std::string_view text) const { return std::find(logs.begin(), logs.end(), text) != logs.end(); }
  // Position of "log LEVEL TEXT" or "event TEXT" in the combined trace, or -1.
  int TraceIndex(std::string_view item) const {
    auto it = std::find(trace.begin(), trace.end(), item);
    return it == trace.end() ? -1 : static_cast<int>(it - trace.begin());
  }

  engine::Runtime rt;
  std::vector<std::string> events;
  std::vector<double> eventTimes;  // real time of each event
  std::vector<std::string> logs;
  std::vector<std::string> trace;
};
