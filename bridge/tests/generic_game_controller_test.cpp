/*
 * Checks the game controller's start sequence, the shared steps that derived controllers build on,
 * and the JSON form of powers. The fixtures load a scene with one controller and run two ticks,
 * one to build it and one to start it, so a test begins just after the start frame. It then steps
 * further frames and compares the recorded calls, which pins down both their order and their
 * timing.
 */
#include "bridge/generic_game_controller.h"

#include "bridge/tests/bridge_fixture.h"

namespace {

using bridge_test::BridgeTest;
using bridge_test::TestController;

struct ControllerTest : BridgeTest {
  TestController* controller = nullptr;
  // Opens a scene holding one controller set up by `setUp`; runs the frame in which it starts.
  template <class F>
  void StartWith(F setUp) {
    // The setup runs while the scene is built, before the controller starts, so the start routine
    // already sees the fields set there.
    rt.scenes.LoadSceneFrom("t", [this, setUp](engine::Scene& scene) {
      controller = &engine::GameObject::Create(scene, "GameController").AddComponent<TestController>();
      setUp(*controller);
    });
    rt.Tick();  // built
    rt.Tick();  // started
  }
};

TEST_F(ControllerTest, StartRoutineSetsUpTheMatchAndSendsReadyOneFrameLater) {
  rt.screen.refreshRate = 90;
  // The state begins as IN_GAME so that HOME below can only come from the start routine.
  StartWith([](TestController& c) { c.gameSpeed = 1.5f; c.gameState = GameState::IN_GAME; });
  EXPECT_EQ(rt.application.targetFrameRate, 90);
  EXPECT_EQ(controller->gameState, GameState::HOME);
  EXPECT_EQ(rt.screen.orientation, engine::ScreenOrientation::Portrait);
  EXPECT_FLOAT_EQ(rt.time.TimeScale(), 1.5f);
  EXPECT_TRUE(Logged("info * GENERIC GAME CONTROLLER SETTINGS *"));
  // The start frame itself calls no hook; GameLaunched arrives with the next tick.
  EXPECT_TRUE(controller->calls.empty());
  rt.Tick();
  EXPECT_EQ(controller->calls, std::vector<std::string>{"GameLaunched"});
}

TEST_F(ControllerTest, PlayModeAlreadyChosenChecksInTheStartFrameBeforeReady) {
  StartWith([](TestController& c) { c.waitingPlaymode = true; });
  EXPECT_EQ(controller->calls, std::vector<std::string>{"CheckPlayMode"});
  // The extra frames would reveal a hook that runs twice.
  rt.RunFrames(3);
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"CheckPlayMode", "GameLaunched"}));
}

TEST_F(ControllerTest, DebugModeChecksAtOnceWhateverTheFlag) {
  // waitingPlaymode is not touched here, so DebugMode alone brings on the check.
  StartWith([](TestController& c) { c.DebugMode = true; });
  EXPECT_EQ(controller->calls, std::vector<std::string>{"CheckPlayMode"});
  rt.RunFrames(5);
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"CheckPlayMode", "GameLaunched"}));
}

TEST_F(ControllerTest, WaitsFrameAfterFrameAndChecksOnceWhenTheModeArrives) {
  StartWith([](TestController&) {});
  rt.RunFrames(100);
  // A missing play mode holds back CheckPlayMode but not GameLaunched.
  EXPECT_EQ(controller->calls, std::vector<std::string>{"GameLaunched"});
  controller->waitingPlaymode = true;
  // Three frames rather than one, so a check repeated on each frame would show up.
  rt.RunFrames(3);
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"GameLaunched", "CheckPlayMode"}));
}

// A game's ready screen, for the shared play-mode step.
class ReadyScreen : public MonoSingleton<ReadyScreen> {
 public:
  int readied = 0;
  // Counts the calls, so a value of 1 proves that the screen was shown exactly once.
  void SetReady() { ++readied; }
};

// A controller built from the base's shared steps, as most games' are.
class SharedStepsController : public GenericGameController {
 public:
  int64_t lastTimePaused = UnixNow();
  int launched = 0;

  void CheckPlayMode() override { ShowReadyScreen<ReadyScreen>(); }
  void LaunchChallenge() override { ChooseChallenge(); }
  void LaunchTrainning() override { ChooseTraining(); }
  void GameLaunched() override { ++launched; }
  int32_t score = 0;

  // Passes the current score on each call; the base step decides whether anything is still sent.
  void SendEnd() override { ReportEndOnce(score); }
  void OnApplicationPause(bool paused) override {
    LogApplicationPause(paused);
    LogTimeAway(paused, lastTimePaused);
  }
  void OnApplicationQuit() override { LogApplicationQuit(); }

 protected:
  // Takes the start path that schedules no GameLaunched, which is why launched has to stay 0.
  engine::Routine StartRoutine() override { return StartRoutineWithoutLaunch(); }
};

struct SharedStepsTest : BridgeTest {
  SharedStepsController* controller = nullptr;
  ReadyScreen* screen = nullptr;
  void Start(bool debug = false) {
    rt.scenes.LoadSceneFrom("t", [this, debug](engine::Scene& scene) {
      // Both objects are built before either starts, so the screen already exists when the play
      // mode is checked.
      screen = &engine::GameObject::Create(scene, "Screen").AddComponent<ReadyScreen>();
      controller = &engine::GameObject::Create(scene, "GameController").AddComponent<SharedStepsController>();
      // Starts as true so that a training choice, which clears it, leaves a visible change.
      controller->withIA = true;
      controller->DebugMode = debug;
    });
    rt.RunFrames(2);
  }
};

TEST_F(SharedStepsTest, TrainingDropsTheOpponentAndChallengeKeepsItBothShowTheReadyScreen) {
  Start();
  controller->LaunchTrainning();
  rt.Tick();
  EXPECT_EQ(controller->playMode, PlayMode::TRAINNING);
  EXPECT_FALSE(controller->withIA);
  EXPECT_EQ(screen->readied, 1);

  // The new scene replaces both pointers, so readied counts from 0 again and the 1 below belongs
  // to the challenge alone.
  Start();
  controller->LaunchChallenge();
  rt.Tick();
  EXPECT_EQ(controller->playMode, PlayMode::CHALLENGE);
  EXPECT_TRUE(controller->withIA);
  EXPECT_EQ(screen->readied, 1);
}

TEST_F(SharedStepsTest, StartWithoutLaunchSchedulesNoReadyAndADebugStartWithNoModeShowsNothing) {
  Start(true);
  rt.RunFrames(5);
  EXPECT_EQ(controller->launched, 0);
  EXPECT_EQ(controller->gameState, GameState::HOME);
  EXPECT_EQ(screen->readied, 0);
  // Neither mode was chosen, so nothing has cleared the opponent.
  EXPECT_TRUE(controller->withIA);
}

TEST_F(SharedStepsTest, PauseLogsItsLinesAndTheWholeSecondsAway) {
  Start();
  // Drops the lines of the start so that the rest can be compared as a whole list.
  lines.clear();
  controller->OnApplicationPause(true);
  // The clock is moved by hand, so the test does not wait. The 42.5 seconds away are logged as 42,
  // without the fraction.
  rt.clock.AdvanceSeconds(42.5);
  controller->OnApplicationPause(false);
  EXPECT_EQ(lines, (std::vector<std::string>{"info * OnApplicationPause\uFFFDTrue *", "info * isPause is True",
                                             "info * OnApplicationPause\uFFFDFalse *", "info * isPause is False",
                                             "info Our elapsed miliseconds is: 42"}));
}

TEST_F(SharedStepsTest, TheEndGoesOutOnceWithThePowerFlagAndClosesTheMatch) {
  Start();
  lines.clear();
  events.clear();
  // A newly started match must begin with no end sent, or the checks below would prove nothing.
  EXPECT_FALSE(EndTextSent());
  controller->WasUsedPower = true;
  controller->score = 7;
  controller->SendEnd();
  // A different score makes a second report recognisable: it would add end|9|1 to the events.
  controller->score = 9;
  controller->SendEnd();
  EXPECT_EQ(events, std::vector<std::string>{"end|7|1"});
  // The event carries the power flag, while the log line holds the score alone.
  EXPECT_EQ(lines, std::vector<std::string>{"info * End From Vessa Score:7 *"});
  // The controller and the free function must both see the match as closed.
  EXPECT_TRUE(controller->EndSent());
  EXPECT_TRUE(EndTextSent());
}

TEST_F(SharedStepsTest, QuitLogsItsLine) {
  Start();
  lines.clear();
  controller->OnApplicationQuit();
  EXPECT_EQ(lines, std::vector<std::string>{"info CALLED OnApplicationQuit"});
}

TEST(PowersJson, ReadsDefaultsAndRejectsWrongKinds) {
  // The first entry has no value and the second no type, so each shows one default: -1 and an
  // empty type.
  Powers p = Powers::Parse(R"({"powers":[{"type":"power_1"},{"value":2.5}]})");
  ASSERT_EQ(p.powers.size(), 2u);
  EXPECT_EQ(p.powers[0].value, -1);
  EXPECT_EQ(p.powers[1].type, "");
  // 2.5 is exact in a float, so plain equality holds.
  EXPECT_EQ(p.powers[1].value, 2.5f);
  EXPECT_TRUE(Powers::Parse("{}").powers.empty());
  // An object in place of the list, a null value and a null body must each fail rather than fall
  // back to the defaults.
  EXPECT_ANY_THROW(Powers::Parse(R"({"powers":{"type":"power_1"}})"));
  EXPECT_ANY_THROW(Powers::Parse(R"({"powers":[{"value":null}]})"));
  EXPECT_ANY_THROW(Powers::Parse("null"));
  // Writing and reading back must give the same power, which ties the two directions to the same
  // keys.
  Powers back = Powers::Parse(Powers{{{"power_1", 5}}}.ToJson());
  EXPECT_EQ(back.powers[0].type, "power_1");
  EXPECT_EQ(back.powers[0].value, 5);
}

}  // namespace
