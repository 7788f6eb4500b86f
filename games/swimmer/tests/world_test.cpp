/*
 * Tests the swimmer's world over longer stretches and at its limits: pipe removal, late spawn
 * intervals at several frame rates, the ghost's end through host or backend, the shield, the
 * intro, the looping strip and starts without the usual launch. The long runs switch off the
 * simulation of the player's body so that the match goes on. Tests that need other surroundings
 * build their own runtime or a small local HTTP server.
 */
#include <httplib.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include "bridge/backend_settings.h"
#include "bridge/generic_game_controller.h"
#include "bridge/sdk_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "games/swimmer/game_controller.h"
#include "games/swimmer/ia_controller.h"
#include "games/swimmer/obstacle_detection.h"
#include "games/swimmer/parallax_infinite_left.h"
#include "games/swimmer/pipe_script.h"
#include "games/swimmer/player_controller.h"
#include "games/swimmer/scene_names.h"
#include "games/swimmer/scene_values.h"
#include "games/swimmer/shield_power.h"
#include "games/swimmer/spawner_controller.h"
#include "games/swimmer/spawner_pipe.h"
#include "games/swimmer/tests/swimmer_match.h"
#include "games/swimmer/ui_controller.h"

namespace {

GameState Phase() { return GenericGameController::Instance()->gameState; }

// Starts a challenge and the first tap, with the player's body held still so that the match never ends.
void StartImmortalChallenge(SwimmerMatch& m, const std::string& target) {
  m.Command("challenge|c1|" + target);
  ASSERT_TRUE(m.RunUntil([] { return Phase() == GameState::PRESS_TO_PLAY; }, 10));
  m.Tap();
  // Lets the tap be handled before the phase is checked; the body is frozen only once play has
  // begun.
  m.rt.RunFrames(2);
  ASSERT_EQ(Phase(), GameState::IN_GAME);
  PlayerController::Instance()->rb2d->SetSimulated(false);
}

using SwimmerWorld = SwimmerMatch;

TEST_F(SwimmerWorld, PipesLeavingTheScreenAreRemoved) {
  Launch();
  // A target of 1000 keeps the ghost aiming at the gaps for far longer than this run lasts.
  StartImmortalChallenge(*this, "1000");
  engine::Transform& pipes = engine::GameObject::Find(swimmer_names::kPipes)->transform;
  int most = 0;
  for (int i = 0; i < 60 * 40; ++i) {
    rt.Tick();
    most = std::max(most, pipes.ChildCount());
    for (engine::Transform* p : pipes.Children()) {
      // A pipe may go past the limit by one frame's movement before it is removed, hence the
      // margin of 0.2.
      ASSERT_GE(p->Position().x, swimmer_scene::kRemoveX - 0.2f);
      // Inside the view the bodies are drawn.
      if (p->Position().x < swimmer_scene::kViewHalfWidth) {
        ASSERT_TRUE(p->Find("Upper")->GetComponent<engine::SpriteRenderer>()->Enabled());
      }
    }
  }
  SpawnerController& spawner = *SpawnerController::Instance();
  // Twenty pipes show that the run was long enough for the limit on live pipes to mean something.
  EXPECT_GE(spawner.pipesNumber, 20);
  EXPECT_LE(most, 4);
  // The spawner's list and the scene have to agree: a pipe removed from one but not from the other
  // would show here.
  EXPECT_EQ(static_cast<int>(spawner.mCurrentPipesHolder.size()), pipes.ChildCount());
}

// Device frame rates up to the shortest late interval (0.02 s): at each, a late interval must outlast a frame.
class SwimmerLateIntervals : public SwimmerMatch, public ::testing::WithParamInterface<double> {};

TEST_P(SwimmerLateIntervals, NeverSpawnEveryFrame) {
  // Set before the launch, so the whole match runs on the tested frame time.
  rt.SetStep(GetParam());
  Launch();
  StartImmortalChallenge(*this, "1000");
  SpawnerController& spawner = *SpawnerController::Instance();
  // Jump the match to pipe 67, where the interval is about to run out.
  spawner.pipesNumber = 67;
  // Pipe 67 has passed the steps at 20, 40 and 60; setting the count alone would leave the step
  // behind.
  spawner.step = 3;
  // Close to the 0.055 s that the formula gives for pipe 67. The next spawn, pipe 68, replaces it
  // with 0.02 s.
  spawner.spawnerPipe->targetTime = 0.05f;
  int previous = spawner.pipesNumber;
  bool spawnedLastFrame = false;
  double lastSpawn = -1;
  // Always four seconds of play, whatever the frame time.
  const int frames = static_cast<int>(4 / GetParam());
  for (int i = 0; i < frames; ++i) {
    rt.Tick();
    const bool spawned = spawner.pipesNumber != previous;
    // At 60 Hz a frame lasts about 0.0167 s, less than 0.02 s, so even there a spawn needs at
    // least two frames.
    EXPECT_FALSE(spawned && spawnedLastFrame) << "pipe " << spawner.pipesNumber;
    EXPECT_GT(spawner.spawnerPipe->targetTime, 0);
    // The -1 in lastSpawn means that no spawn has been seen yet, so there is no gap to measure.
    if (spawned && lastSpawn >= 0 && spawner.pipesNumber > 69) {
      // Past pipe 68 the interval stays at its last positive value, 0.02 s, whatever the frame rate.
      EXPECT_GE(rt.time.NowPrecise() - lastSpawn, 0.02 - 1e-4) << "pipe " << spawner.pipesNumber;
    }
    if (spawned) lastSpawn = rt.time.NowPrecise();
    spawnedLastFrame = spawned;
    previous = spawner.pipesNumber;
  }
  // At 60 Hz each late pipe takes two frames, about 0.033 s, so four seconds have room for well
  // over the 23 pipes needed.
  EXPECT_GT(spawner.pipesNumber, 90);
  // The speed reached at pipe 80, 4 + 3 * 1, is kept by all later pipes.
  EXPECT_NEAR(spawner.parallaxSpeed, 7.0f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Steps, SwimmerLateIntervals, ::testing::Values(1.0 / 144, 1.0 / 120, 1.0 / 90, 1.0 / 60),
                         [](const ::testing::TestParamInfo<double>& info) {
                           // Rounded because 1 / (1.0 / 144) may land just under the whole number,
                           // which a plain cast would cut to the one below.
                           return "Hz" + std::to_string(static_cast<int>(std::lround(1 / info.param)));
                         });

TEST_F(SwimmerWorld, GhostWithTargetZeroCrashesOnTheFirstPipe) {
  Launch();
  StartImmortalChallenge(*this, "0");
  ASSERT_TRUE(RunUntilEvent("ghostEnd", 20));
  // Target 0 makes the required score 1, and the ghost already aims at a body on index 0.
  // PipeIndex has moved one past the pipe it hit.
  EXPECT_EQ(IAController::Instance()->PipeIndex, 1);
  EXPECT_TRUE(IAController::Instance()->isDead);
  EXPECT_EQ(TraceIndex("log info * GhostEnd From Vessa *") + 1, TraceIndex("event ghostEnd"));
  // The dead ghost stays in the world for ten more seconds and must not report its end again.
  rt.RunSeconds(10);
  EXPECT_EQ(Count("ghostEnd"), 1);
}

// A loopback backend that records the paths it is asked for.
class Backend {
 public:
  Backend() {
    server_.Post(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
      // Handlers run on the server's threads while the test reads the list from its own, so both
      // sides take the lock.
      std::lock_guard lock(mutex_);
      paths_.push_back(req.path);
      res.set_content("{}", "application/json");
      // Ends the connection with the reply, so that no idle one keeps a server thread busy at
      // shutdown.
      res.set_header("Connection", "close");
    });
    // Binding comes before the thread starts, so port_ is set by the time Url is called. The
    // system picks a free port, which lets tests run side by side.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // The constructor returns only once the server reports that it is running, so a test's first
    // request finds a listener.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Backend() {
    // Stopping makes listen_after_bind return; joining first would wait forever.
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> Paths() {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can compare it while requests still
    // arrive.
    return paths_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> paths_;
};

TEST_F(SwimmerWorld, NonNumericTargetEndsTheGhostThroughTheBackend) {
  Backend backend;
  BackendSettings settings;
  // Both addresses lead to the local server, so the request ends up there whichever one is chosen.
  settings.debugUrl = backend.Url();
  settings.prodUrl = backend.Url();
  settings.accessToken = "test_token";
  // Has to come before the launch, so that the settings are in place when the match starts.
  SetBackendSettings(rt, settings);
  Launch();
  StartImmortalChallenge(*this, "abc");
  // Text that is not a number becomes -1, and -1 plus one gives a required score of 0.
  EXPECT_EQ(SDKController::Instance()->targetScore, -1);
  EXPECT_EQ(IAController::Instance()->RequiredScore, 0);
  ASSERT_TRUE(RunUntil([&] { return Logged("[VAZ SDK] :: Match Ghost End"); }, 20));
  // Leaves time for a repeated request, which the comparison of the full list would then catch.
  rt.RunSeconds(5);
  EXPECT_EQ(backend.Paths(), std::vector<std::string>{"/challenges/c1/ghost/end"});
  // In this case the end goes to the backend instead of the host, so the event must be absent.
  EXPECT_EQ(Count("ghostEnd"), 0);
  EXPECT_TRUE(IAController::Instance()->isDead);
}

TEST_F(SwimmerWorld, ShieldOfZeroSecondsTakesOneContactThenEnds) {
  Launch();
  Command("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":0}]}");
  StartImmortalChallenge(*this, "10");
  ShieldPower& shield = *PlayerController::Instance()->drifty->GetComponent<ShieldPower>();
  ObstacleDetection& detection = *PlayerController::Instance()->drifty->GetComponent<ObstacleDetection>();
  engine::GameObject& floor = *engine::GameObject::Find("Floor");
  // The contact is called directly, because the body is not simulated and would never reach the
  // floor by itself.
  detection.OnTriggerEnter2D(*floor.GetComponent<engine::Collider2D>());
  EXPECT_TRUE(shield.inShield);
  EXPECT_FALSE(PlayerController::Instance()->isDead);
  // A shield of zero seconds still takes the first contact and is over one frame later.
  rt.RunFrames(1);
  EXPECT_FALSE(shield.inShield);
  EXPECT_EQ(Count("usedPower"), 1);
  detection.OnTriggerEnter2D(*floor.GetComponent<engine::Collider2D>());
  EXPECT_TRUE(PlayerController::Instance()->isDead);
  EXPECT_EQ(Count("usedPower"), 1);
  // The last field stays 1 although the shield has run out: it tells that the power was used, not
  // that it is active.
  EXPECT_EQ(EndTexts(), std::vector<std::string>{"end|0|1"});
}

TEST_F(SwimmerWorld, IntroEndsAtTheStartPosition) {
  Launch();
  Command("training");
  ASSERT_TRUE(RunUntil([] { return Phase() == GameState::ANIMATION_DRIFTY; }, 2));
  engine::Transform& swimmer = PlayerController::Instance()->drifty->transform;
  // One second more than the intro lasts, so an intro that never ends fails here instead of
  // hanging.
  ASSERT_TRUE(RunUntil([] { return Phase() == GameState::PRESS_TO_PLAY; }, swimmer_scene::kIntroSeconds + 1));
  // Compared as exact floats: the intro has to land on the start position, not just near it.
  EXPECT_FLOAT_EQ(swimmer.Position().x, -2.5f);
  EXPECT_FLOAT_EQ(swimmer.Position().y, 0);
  EXPECT_TRUE(UIController::Instance()->panelStart->ActiveSelf());
}

TEST_F(SwimmerWorld, EndlessStripLoops) {
  Launch();
  auto& strip = *engine::FindObjectOfType<ParallaxInfiniteLeft>();
  strip.speed = 2;
  strip.offset = 20;
  strip.transform.SetPosition({-19, 0, 20});
  rt.RunSeconds(0.25);
  // Moves left by 2 * 0.25 = 0.5, which is not yet far enough to loop.
  EXPECT_NEAR(strip.transform.Position().x, -19.5f, 1e-3);
  rt.RunSeconds(0.5);
  // One more unit leads to -20.5, and the loop adds the offset of 20 to give -0.5. The overshoot
  // is kept, so the strip does not jump.
  EXPECT_NEAR(strip.transform.Position().x, -20.5f + 20, 1e-3);
}

// A controller built on the swimmer's runs its background step in a scene without the swimmer's objects.
TEST(SwimmerBackground, StopsCleanlyWithoutTheSwimmer) {
  engine::Runtime rt;
  std::vector<std::string> warnings, events;
  // Removes the existing log sinks, leaving the one added next as the only receiver.
  rt.log.ClearSinks();
  rt.log.AddSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  rt.host.SetSink([&](std::string_view text) { events.emplace_back(text); });
  auto& controller = engine::GameObject::Create("Maze").AddComponent<GameController>();
  // The mode is set directly, as no command or launch takes place here. A challenge is the mode in
  // which going to the background would send an end text.
  controller.playMode = PlayMode::CHALLENGE;
  rt.RunFrames(2);
  controller.AppInBackground();
  // The missing swimmer is reported by exactly one warning, and no end text follows "gameReady".
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(events, std::vector<std::string>{"gameReady"});
}

}  // namespace

namespace {

// A debug start begins a training match by itself after 5 s of real time and never says "gameReady".
TEST(SwimmerDebugStart, StartsTrainingAloneAfterFiveSeconds) {
  engine::Runtime rt;
  std::vector<std::string> events;
  rt.log.ClearSinks();
  rt.host.SetSink([&](std::string_view text) { events.emplace_back(text); });
  GameEntry entry = SwimmerGameEntry();
  // Wraps the normal build to set the flag on the finished scene, before any frame has run.
  entry.build = [](engine::Scene& scene) {
    BuildSwimmerScene(scene);
    for (const auto& obj : scene.Objects())
      if (auto* controller = obj->GetComponent<GameController>()) controller->DebugStart = true;
  };
  InstallGames(rt, {entry});
  rt.scenes.LoadScene(kSwimmerGameId);
  // 4.9 s and then 0.2 s more put the two checks on either side of the five-second mark.
  rt.RunSeconds(4.9);
  EXPECT_EQ(Phase(), GameState::HOME);
  rt.RunSeconds(0.2);
  EXPECT_EQ(Phase(), GameState::ANIMATION_DRIFTY);
  EXPECT_EQ(GenericGameController::Instance()->playMode, PlayMode::TRAINNING);
  EXPECT_FALSE(GenericGameController::Instance()->withIA);
  EXPECT_FALSE(IAController::Instance()->IAPlayer->ActiveSelf());
  // Long enough for the intro to finish; no tap or command is needed to reach PRESS_TO_PLAY.
  rt.RunSeconds(3);
  EXPECT_EQ(Phase(), GameState::PRESS_TO_PLAY);
  EXPECT_TRUE(events.empty());
}

}  // namespace
