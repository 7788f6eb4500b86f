/*
 * Runs the development tools that send bridge commands from inside a scene, in place of the host.
 * Each test builds the bridge objects with the small test game, adds one tool and runs two frames.
 * The result is then read from the log, the recorded game calls, the client or the active scene.
 */
#include "bridge/bridge_objects.h"
#include "bridge/rn_message_button.h"
#include "bridge/rn_message_simulator.h"
#include "bridge/script_testing_environnement.h"
#include "bridge/script_testing_message.h"
#include "bridge/tests/bridge_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace {

struct SimulatorTest : bridge_test::BridgeTest {
  SimulatorTest() { InstallGames(rt, bridge_test::TestGames()); }

  // The commands that reached the handler, read from its log line.
  std::vector<std::string> Handled() const {
    std::vector<std::string> out;
    // The prefix has 16 characters and the closing bar is one more, hence size - 17: "info handle
    // => |training|" has 25 characters and yields the 8 of "training".
    for (auto& l : lines)
      if (l.rfind("info handle => |", 0) == 0) out.push_back(l.substr(16, l.size() - 17));
    return out;
  }
  template <class F>
  void OpenWith(F add) {
    // The callback is copied into the builder and runs after the bridge objects exist, so that it
    // can look up the message manager.
    rt.scenes.LoadSceneFrom("g", [add](engine::Scene& scene) {
      BuildWithBridgeObjects(scene, bridge_test::BuildTestGame);
      add(scene);
    });
    rt.RunFrames(2);
  }
};

TEST_F(SimulatorTest, ChallengeMessageGetsTheTargetAppended) {
  OpenWith([](engine::Scene& scene) {
    auto& m = engine::GameObject::Create(scene, "Dev").AddComponent<ScriptTestingMessage>();
    m.umm = engine::FindObjectOfType<VessaMessageManager>();
    // The text stops at an empty score field, so the 12 logged below has to come from what the
    // component appends.
    m.message = "challenge|c-9|";
    m.isChallenge = true;
  });
  EXPECT_TRUE(Logged("info TARGET_SCORE => 12"));
  EXPECT_EQ(SDKController::Instance()->challenge_id, "c-9");
  // The tool does not use the Android entry, which would log its own line.
  EXPECT_EQ(CountStartingWith("info Message(Android)"), 0);
}

TEST_F(SimulatorTest, PlainMessageIsSentUnchanged) {
  OpenWith([](engine::Scene& scene) {
    auto& m = engine::GameObject::Create(scene, "Dev").AddComponent<ScriptTestingMessage>();
    m.umm = engine::FindObjectOfType<VessaMessageManager>();
    m.message = "training";
  });
  EXPECT_EQ(Handled(), std::vector<std::string>{"training"});
  EXPECT_EQ(Controller()->calls.front(), "LaunchTrainning");
}

TEST_F(SimulatorTest, EnvironmentToolLaunchesItsGame) {
  OpenWith([](engine::Scene& scene) {
    auto& m = engine::GameObject::Create(scene, "Dev").AddComponent<ScriptTestingEnvironnement>();
    m.umm = engine::FindObjectOfType<VessaMessageManager>();
  });
  // The launch was requested during the frames of OpenWith; this one lets the load take effect.
  rt.Tick();
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "kelp_hoop");
}

TEST_F(SimulatorTest, ButtonListSendsTheClickedMessageOnceAndHides) {
  // Filled in by the builder, which has run by the time OpenWith returns.
  RNMessageSimulator* sim = nullptr;
  OpenWith([&sim](engine::Scene& scene) {
    sim = &engine::GameObject::Create(scene, "Simulator").AddComponent<RNMessageSimulator>();
    auto& holder = engine::GameObject::Create(scene, "Buttons");
    sim->messageButtonsHolder = holder.transform;
    sim->messages = {"training", "appOnResume", "language|en"};
    sim->messageButtonPrefab = engine::MakePrefab("MessageButton", [](engine::GameObject& root) {
      auto& b = root.AddComponent<RNMessageButton>();
      b.button = root.AddComponent<engine::Button>();
      auto& label = engine::GameObject::Create(root.GetScene(), "Label");
      label.transform.SetParent(&root.transform);
      b.messageText = label.AddComponent<engine::Text>();
    });
  });
  auto buttons = sim->messageButtonsHolder->gameObject.GetComponentsInChildren<RNMessageButton>();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->messageText->text(), "training");
  EXPECT_EQ(buttons[2]->message, "language|en");
  // Drops the lines logged during setup, so that Handled sees only what the click sends.
  lines.clear();
  buttons[1]->button->Click();
  EXPECT_EQ(Handled(), std::vector<std::string>{"appOnResume"});
  EXPECT_FALSE(sim->messageButtonsHolder->gameObject.ActiveSelf());
}

}  // namespace
