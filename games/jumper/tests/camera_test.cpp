// The climbing camera, the score it gives, the death line, the ghost's label and the background.
#include <cmath>
#include <string>

#include "games/jumper/jump_parallax.h"
#include "games/jumper/scene_values.h"
#include "games/jumper/tests/jumper_match.h"

namespace {

namespace v = jumper_scene;

// Holds the player still, far from the level, so the camera alone decides; its best height stays out of reach.
void Park(JumpPlayerJump& p, float y) {
  p.SetSimulatedPlayer(false);
  p.maxYPos = 1e6f;
  p.transform.SetPosition({30, y, 15});
}

TEST_F(JumperMatch, TheScoreIsTheIntegerPartOfTheCamerasHeight) {
  StartPlay("training");
  Park(Player(), 0);
  JumpLerpCameraToPos& cam = CameraRig();
  cam.targetPosCam.y = cam.currentPosCam.y = 12.9f;
  rt.RunFrames(3);
  EXPECT_EQ(Scores().score, 12);
  EXPECT_EQ(Ui().tScore->text(), "12");
  // Easing up toward a target, the score follows the camera, never past the target.
  cam.targetPosCam.y = 40;
  RunUntil([] { return false; }, 0.5);
  EXPECT_GT(Scores().score, 12);
  EXPECT_LT(Scores().score, 40);
  EXPECT_EQ(Scores().score, static_cast<int>(cam.currentPosCam.y));
}

// On a ride the camera sinks up to 15 below its target, the score follows it down, and there is no death line.
TEST_F(JumperMatch, ARideLowersTheCameraAndSuspendsTheDeathLine) {
  StartPlay("training");
  JumpPlayerJump& p = Player();
  Park(p, -1000);
  p.vType = p.oldVType = JumpVehiculeType::SPACESHIP;
  JumpLerpCameraToPos& cam = CameraRig();
  cam.targetPosCam.y = cam.currentPosCam.y = 100;
  RunUntil([] { return false; }, 3);
  EXPECT_NEAR(cam.currentValueBelow, 15, 0.21f);
  const float t = 0.02f * cam.speed * 0.5f;
  EXPECT_NEAR(cam.currentPosCam.y, 100 - cam.currentValueBelow * (1 - t), 1e-3f);
  EXPECT_EQ(Scores().score, static_cast<int>(cam.currentPosCam.y));
  EXPECT_TRUE(p.isAlive);
  // Back on foot, far below the line: dead at the next physics step.
  p.vType = p.oldVType = JumpVehiculeType::NORMAL;
  rt.RunFrames(2);
  EXPECT_FALSE(p.isAlive);
  EXPECT_FLOAT_EQ(cam.currentValueBelow, 0);
}

TEST_F(JumperMatch, TheDeathLineIsAScreenBelowTheView) {
  StartPlay("training");
  JumpPlayerJump& p = Player();
  Park(p, 0);
  JumpLerpCameraToPos& cam = CameraRig();
  cam.targetPosCam = cam.currentPosCam;
  rt.RunFrames(2);
  const float line = cam.DeathLineY();
  EXPECT_NEAR(line, cam.currentPosCam.y - 3 * v::kCameraHalfHeight, 1e-3f);
  p.transform.SetPosition({30, line - 0.9f, 15});
  rt.RunFrames(3);
  EXPECT_TRUE(p.isAlive);
  p.transform.SetPosition({30, line - 1.1f, 15});
  rt.RunFrames(3);
  EXPECT_FALSE(p.isAlive);
  // Then the camera drops to 80 below where the player died and stays there.
  const float diedAt = line - 1.1f;
  RunUntil([] { return false; }, 10);
  EXPECT_NEAR(cam.currentPosCam.y, diedAt - 80, 0.5f);
  EXPECT_NEAR(cam.cam->transform.Position().y, diedAt - 80, 0.5f);
  const int score = Scores().score;
  RunUntil([] { return false; }, 2);
  EXPECT_EQ(Scores().score, score);
}

TEST_F(JumperMatch, TheCameraHoldsStillInTheTutorialAndFollowsTheBestHeightInPlay) {
  Launch();
  const engine::Vector3 start = CameraRig().currentPosCam;
  EXPECT_EQ(start.y, v::kCameraStart.y);
  Command("challenge|c1|10");
  ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
  EXPECT_EQ(rt.screen.sleepTimeout, engine::Screen::kNeverSleep);
  rt.RunFrames(5);
  EXPECT_EQ(CameraRig().currentPosCam.y, start.y);
  EXPECT_EQ(Scores().score, 0);
  // The first bounce passes 12: play begins from where the player is.
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 5));
  EXPECT_GE(Player().transform.Position().y, 12);
  RunUntil([] { return false; }, 1);
  EXPECT_FLOAT_EQ(CameraRig().targetPosCam.y, Player().maxYPos + 5);
}

TEST_F(JumperMatch, TheGhostsLabelRoundsHalvesToEven) {
  StartPlay("challenge|c1|10");
  JumpScoreController& scores = Scores();
  scores.speed = 0;  // hold the shown score where it is
  for (auto [shown, label] : {std::pair{2.5f, "2"}, std::pair{3.5f, "4"}, std::pair{12.4f, "12"}}) {
    scores.currentScore = shown;
    rt.RunFrames(1);
    EXPECT_EQ(Ui().tGhostScore->text(), label) << shown;
  }
}

TEST_F(JumperMatch, TheBackgroundOnlyRises) {
  StartPlay("training");
  JumpParallax& sky = *JumpParallax::Instance();
  JumpPlayerJump& p = Player();
  Park(p, 500);
  rt.RunFrames(2);
  const float high = sky.targetPos.y;
  EXPECT_FLOAT_EQ(sky.lastMaxYPlayer, 500);
  EXPECT_FLOAT_EQ(high, sky.animCurve.Evaluate(500));
  p.transform.SetPosition({30, 100, 15});
  rt.RunFrames(2);
  EXPECT_FLOAT_EQ(sky.targetPos.y, high);
  EXPECT_FLOAT_EQ(sky.lastMaxYPlayer, 500);
  RunUntil([] { return false; }, 5);
  EXPECT_NEAR(sky.rect->anchoredPosition().y, high, 1.0f);
}

}  // namespace
