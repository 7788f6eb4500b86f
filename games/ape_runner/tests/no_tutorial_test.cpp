// A scene with its tutorial switched off: the ape runs at once, and the match still starts for the host.
#include "ape_match.h"
#include "games/ape_runner/ape_tutorial_controller.h"

namespace {

GameEntry WithoutTutorial() {
  GameEntry entry = ApeRunnerGameEntry();
  entry.build = [](engine::Scene& scene) {
    BuildApeRunnerScene(scene);
    for (engine::GameObject* obj : scene.GetRootGameObjects())
      if (auto* tutorial = obj->GetComponent<Vinebrook::ApeTutorialController>()) tutorial->tutorialActive = false;
  };
  return entry;
}

class ApeWithoutTutorial : public ::testing::Test, protected MatchHarness {
 protected:
  ApeWithoutTutorial() : MatchHarness({WithoutTutorial()}) {}
};

TEST_F(ApeWithoutTutorial, TheApeRunsAtOnceAndTheMatchStarts) {
  ASSERT_TRUE(LaunchDebug(kApeRunnerGameId));
  // The run starts with the scene, before the host's play mode.
  EXPECT_EQ(Count("start"), 1);
  Command("challenge|c1|10");
  auto* tutorial = Vinebrook::ApeTutorialController::Instance();
  EXPECT_TRUE(tutorial->IsGameStart()) << "so a pause ends this run too";
  rt.RunSeconds(2);
  auto* ape = engine::FindObjectOfType<Vinebrook::ApePlayerController>();
  EXPECT_GT(ape->transform.Position().x, 5);
  EXPECT_FALSE(engine::GameObject::Find("TutorialDialog")) << "no bubble without the tutorial";
  // No one swipes: the first hazard ends the run.
  ASSERT_TRUE(RunUntilEventPrefix("end|", 60));
  EXPECT_EQ(Count("start"), 1);
}

}  // namespace
