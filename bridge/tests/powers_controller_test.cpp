/*
 * Drives the power counter as a game would: set a count, then disable while that is allowed. The
 * scene starts with a hidden object and a text of "-", so a test can tell whether a count was
 * applied.
 */
#include "bridge/powers_controller.h"

#include "bridge/tests/bridge_fixture.h"
#include "engine/ui/text.h"

namespace {

struct PowersControllerTest : bridge_test::BridgeTest {
  PowersController* powers = nullptr;
  engine::GameObject* shown = nullptr;

  PowersControllerTest() {
    InstallGames(rt, bridge_test::TestGames());
    rt.scenes.LoadSceneFrom("g", [this](engine::Scene& scene) {
      bridge_test::BuildTestGame(scene);
      auto& obj = engine::GameObject::Create(scene, "Powers");
      powers = &obj.AddComponent<PowersController>();
      shown = &engine::GameObject::Create(scene, "Counter");
      shown->SetActive(false);
      powers->enabledObjects.push_back(&shown->transform);
      powers->leftCountText = engine::GameObject::Create(scene, "Left").AddComponent<engine::Text>();
      powers->leftCountText->SetText("-");
    });
    rt.RunFrames(2);
  }
};

TEST_F(PowersControllerTest, ThreeUsesSendUsedPowerOnceAndCountDown) {
  powers->SetRemoveCount(3);
  EXPECT_TRUE(shown->ActiveSelf());
  std::vector<std::string> texts;
  // From 3 the loop runs three times, showing 2, 1 and 0; at 0 CanDisable turns false and ends it.
  while (powers->CanDisable()) {
    powers->Disable();
    texts.push_back(powers->leftCountText->text());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"2", "1", "0"}));
  EXPECT_EQ(events, std::vector<std::string>{"usedPower"});
  EXPECT_TRUE(GenericGameController::Instance()->WasUsedPower);
  // Disable does not check the count itself: it goes on to -1 and shows it, but the event is not
  // sent again.
  powers->Disable();
  EXPECT_EQ(powers->disableCount, -1);
  EXPECT_EQ(powers->leftCountText->text(), "-1");
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(PowersControllerTest, ZeroCountChangesNothing) {
  powers->SetRemoveCount(0);
  EXPECT_FALSE(shown->ActiveSelf());
  EXPECT_EQ(powers->leftCountText->text(), "-");
  EXPECT_FALSE(powers->CanDisable());
}

}  // namespace
