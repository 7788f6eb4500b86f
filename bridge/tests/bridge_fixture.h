/*
 * Gives the bridge tests a runtime of their own, two small games and a controller that records its
 * hook calls. Log lines and host events are collected in order of arrival, so a test can compare
 * whole lists. Loading a scene takes effect over the following ticks, so frames must run before
 * its objects are examined.
 */
#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/game_catalog.h"
#include "bridge/generic_game_controller.h"
#include "bridge/scene_controller.h"
#include "bridge/sdk_controller.h"
#include "bridge/vessa_message_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace bridge_test {

// A controller that records which hooks ran and can be made to fail in one of them.
class TestController : public GenericGameController {
 public:
  // Hook names in call order; SetNames is recorded with its arguments.
  std::vector<std::string> calls;
  // Compared with the recorded name, so SetNames fails only when its arguments are given too, as
  // in SetNames(a,b).
  std::string failIn;

  void CheckPlayMode() override { Record("CheckPlayMode"); }
  void LaunchChallenge() override { Record("LaunchChallenge"); }
  void LaunchTrainning() override { Record("LaunchTrainning"); }
  void AppInBackground() override { Record("AppInBackground"); }
  void AppOnResume() override { Record("AppOnResume"); }
  void GameLaunched() override { Record("GameLaunched"); }
  void StopSound() override { Record("StopSound"); }
  void InitPowers() override { Record("InitPowers"); }
  void SetNames(std::string a, std::string b) override { Record("SetNames(" + a + "," + b + ")"); }

 private:
  void Record(const std::string& name) {
    // Recorded before the throw, so a failing hook still counts as called.
    calls.push_back(name);
    if (failIn == name) throw std::runtime_error(name + " failed");
  }
};

// Both test games use this builder, so a test finds the same controller type whichever one it
// launches.
inline void BuildTestGame(engine::Scene& scene) {
  engine::GameObject::Create(scene, "GameController").AddComponent<TestController>();
}

inline std::vector<GameEntry> TestGames() {
  return {{.id = "drifty_kelp", .sceneName = "drifty_kelp", .build = BuildTestGame},
          {.id = "kelp_hoop", .sceneName = "kelp_hoop", .build = BuildTestGame}};
}

// A fresh process with the test games installed; log lines and host events captured as "level text" / text.
struct BridgeTest : ::testing::Test {
  engine::Runtime rt;
  std::vector<std::string> lines;
  std::vector<std::string> events;

  BridgeTest() {
    // The earlier sinks go first, which leaves the capturing one alone.
    rt.log.ClearSinks();
    rt.log.AddSink([this](engine::LogLevel level, std::string_view text) {
      lines.push_back(std::string(engine::LogLevelName(level)) + " " + std::string(text));
    });
    rt.host.SetSink([this](std::string_view text) { events.emplace_back(text); });
  }

  // Loads a build-list scene and runs the frame in which its objects start.
  void Open(const char* scene) {
    rt.scenes.LoadScene(scene);
    // The first tick builds the scene and the second starts its objects.
    rt.Tick();
    rt.Tick();
  }
  void Command(const std::string& text) {
    rt.PostHostMessage(text);
    // Delivers the message without running a frame, so its direct effects can be checked before
    // any coroutine moves on.
    rt.DeliverHostMessages();
  }
  // Searches on each call, so the result follows a change of scene.
  TestController* Controller() { return engine::FindObjectOfType<TestController>(); }
  // The whole line must match, level included, as in "info CALLED OnApplicationQuit".
  bool Logged(std::string_view line) const {
    for (auto& l : lines)
      if (l == line) return true;
    return false;
  }
  int CountStartingWith(std::string_view prefix) const {
    int n = 0;
    // A search limited to position 0 can match only at the start, which makes it a prefix test.
    for (auto& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
};

}  // namespace bridge_test
