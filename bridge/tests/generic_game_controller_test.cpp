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
  StartWith([](TestController& c) { c.gameSpeed = 1.5f; c.gameState = GameState::IN_GAME; });
  EXPECT_EQ(rt.application.targetFrameRate, 90);
  EXPECT_EQ(controller->gameState, GameState::HOME);
  EXPECT_EQ(rt.screen.orientation, engine::ScreenOrientation::Portrait);
  EXPECT_FLOAT_EQ(rt.time.TimeScale(), 1.5f);
  EXPECT_TRUE(Logged("info * GENERIC GAME CONTROLLER SETTINGS *"));
  EXPECT_TRUE(controller->calls.empty());
  rt.Tick();
  EXPECT_EQ(controller->calls, std::vector<std::string>{"GameLaunched"});
}

TEST_F(ControllerTest, PlayModeAlreadyChosenChecksInTheStartFrameBeforeReady) {
  StartWith([](TestController& c) { c.waitingPlaymode = true; });
  EXPECT_EQ(controller->calls, std::vector<std::string>{"CheckPlayMode"});
  rt.RunFrames(3);
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"CheckPlayMode", "GameLaunched"}));
}

TEST_F(ControllerTest, DebugModeChecksAtOnceWhateverTheFlag) {
  StartWith([](TestController& c) { c.DebugMode = true; });
  EXPECT_EQ(controller->calls, std::vector<std::string>{"CheckPlayMode"});
  rt.RunFrames(5);
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"CheckPlayMode", "GameLaunched"}));
}

TEST_F(ControllerTest, WaitsFrameAfterFrameAndChecksOnceWhenTheModeArrives) {
  StartWith([](TestController&) {});
  rt.RunFrames(100);
  EXPECT_EQ(controller->calls, std::vector<std::string>{"GameLaunched"});
  controller->waitingPlaymode = true;
  rt.RunFrames(3);
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"GameLaunched", "CheckPlayMode"}));
}

TEST(PowersJson, ReadsDefaultsAndRejectsWrongKinds) {
  Powers p = Powers::Parse(R"({"powers":[{"type":"power_1"},{"value":2.5}]})");
  ASSERT_EQ(p.powers.size(), 2u);
  EXPECT_EQ(p.powers[0].value, -1);
  EXPECT_EQ(p.powers[1].type, "");
  EXPECT_EQ(p.powers[1].value, 2.5f);
  EXPECT_TRUE(Powers::Parse("{}").powers.empty());
  EXPECT_ANY_THROW(Powers::Parse(R"({"powers":{"type":"power_1"}})"));
  EXPECT_ANY_THROW(Powers::Parse(R"({"powers":[{"value":null}]})"));
  EXPECT_ANY_THROW(Powers::Parse("null"));
  Powers back = Powers::Parse(Powers{{{"power_1", 5}}}.ToJson());
  EXPECT_EQ(back.powers[0].type, "power_1");
  EXPECT_EQ(back.powers[0].value, 5);
}

}  // namespace
