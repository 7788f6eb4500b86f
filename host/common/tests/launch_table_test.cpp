// Every installed game scene answers "launch" for every installed game, and "retry" for itself: a game joins this
// table by being installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "host/common/all_games.h"
#include "host/common/host_session.h"

namespace host {
namespace {

// Bounds the wait in ReadyAfter, so a launch that never gets ready fails its test instead of
// hanging it.
constexpr int kLoadFrames = 600;

struct Session {
  HostSession session{HostSettings{}};
  std::vector<std::string> events;
  std::vector<std::string> errors;

  // The sinks are set before Open, so events and errors from opening are recorded too. They
  // capture this, so a Session must stay where it was built and not be copied or moved.
  Session() {
    session.SetEventSink([this](std::string_view text) { events.emplace_back(text); });
    session.SetLogSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    session.Open();
  }

  // Sends the command and runs frames until the game is ready: one more "gameReady" than before, or, for a game
  // with no match (which sends none), a new scene of its own open.
  bool ReadyAfter(const std::string& command, const GameEntry& game) {
    // Events pile up over the whole session, so readiness is a rise in the count: with one
    // "gameReady" already recorded by a first launch, the second launch must bring it to 2.
    const auto before = std::count(events.begin(), events.end(), "gameReady");
    // A game launched from its own scene keeps the scene name, so only a changed handle shows that
    // a new scene opened.
    const int handle = session.Runtime().scenes.GetActiveScene().Handle();
    session.OnMessage(command);
    for (int i = 0; i < kLoadFrames; ++i) {
      session.Tick();
      if (game.playable ? std::count(events.begin(), events.end(), "gameReady") > before
                        : ActiveScene() == game.sceneName && session.Runtime().scenes.GetActiveScene().Handle() != handle)
        return true;
    }
    return false;
  }
  std::string ActiveScene() { return session.Runtime().scenes.GetActiveScene().Name(); }
};

struct Launch {
  GameEntry from, to;
};
void PrintTo(const Launch& launch, std::ostream* os) { *os << launch.from.id << " -> " << launch.to.id; }

// Wraps GameEntry so that argument-dependent lookup finds the PrintTo below: this type belongs to
// the same namespace, GameEntry does not.
struct Game {
  GameEntry entry;
};
void PrintTo(const Game& game, std::ostream* os) { *os << game.entry.id; }

class LaunchTable : public ::testing::TestWithParam<Launch> {};

TEST_P(LaunchTable, AGameSceneLaunchesAnotherGame) {
  const Launch& launch = GetParam();
  Session s;
  ASSERT_TRUE(s.ReadyAfter("launch|" + launch.from.id + "|debug", launch.from));
  ASSERT_EQ(s.ActiveScene(), launch.from.sceneName);
  EXPECT_TRUE(s.ReadyAfter("launch|" + launch.to.id + "|debug", launch.to)) << launch.from.id << " -> " << launch.to.id;
  // For a playable game ReadyAfter only counts events, so which scene came up is checked here.
  EXPECT_EQ(s.ActiveScene(), launch.to.sceneName);
  EXPECT_EQ(s.errors, std::vector<std::string>{});
}

// Pairs each game with itself as well: 3 installed games give 9 launches.
std::vector<Launch> EveryPair() {
  std::vector<Launch> pairs;
  for (const GameEntry& from : AllGames())
    for (const GameEntry& to : AllGames()) pairs.push_back({from, to});
  return pairs;
}

// GoogleTest needs unique test names of letters, digits and underscores, so scene names must be
// distinct and keep to those.
INSTANTIATE_TEST_SUITE_P(InstalledGames, LaunchTable, ::testing::ValuesIn(EveryPair()),
                         [](const auto& info) { return info.param.from.sceneName + "_to_" + info.param.to.sceneName; });

class RetryTable : public ::testing::TestWithParam<Game> {};

TEST_P(RetryTable, RetryReloadsTheGameScene) {
  const GameEntry& game = GetParam().entry;
  Session s;
  ASSERT_TRUE(s.ReadyAfter("launch|" + game.id + "|debug", game));
  const int handle = s.session.Runtime().scenes.GetActiveScene().Handle();
  EXPECT_TRUE(s.ReadyAfter("retry", game));
  EXPECT_EQ(s.ActiveScene(), game.sceneName);
  // The scene name is the same before and after a retry, so the handle is what proves a reload.
  EXPECT_NE(s.session.Runtime().scenes.GetActiveScene().Handle(), handle);
  EXPECT_EQ(s.errors, std::vector<std::string>{});
}

std::vector<Game> EveryGame() {
  std::vector<Game> games;
  for (GameEntry& entry : AllGames()) games.push_back({std::move(entry)});
  return games;
}

INSTANTIATE_TEST_SUITE_P(InstalledGames, RetryTable, ::testing::ValuesIn(EveryGame()),
                         [](const auto& info) { return info.param.entry.sceneName; });

}  // namespace
}  // namespace host
