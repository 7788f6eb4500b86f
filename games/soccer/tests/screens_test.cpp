/*
 * Checks what the soccer screens show: the comment, the distance label, the swipe hint, the theme,
 * and the power counter with the players it removes. The fixture builds on SoccerMatch with
 * shortcuts for granting uses and for making a spot with certain players. Tests reach a state by
 * waiting or by assigning gameState, then step frames and compare what is on screen. Values in
 * motion get a tolerance, because they are sampled at whole frames.
 */
#include <cmath>
#include <string>
#include <vector>

#include "bridge/powers_controller.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "games/soccer/defenseur.h"
#include "games/soccer/scene_names.h"
#include "games/soccer/soccer_goal.h"
#include "games/soccer/soccer_swipe_tuto.h"
#include "games/soccer/soccer_visual_controller.h"
#include "soccer_match.h"

namespace {

namespace names = soccer_names;

class SoccerScreens : public SoccerMatch {
 protected:
  engine::Text& Comment() const { return *Ui()->commentText; }
  void Grant(int uses) {
    Command("powers|{\"powers\":[{\"type\":\"power_1\",\"value\":" + std::to_string(uses) + "}]}");
    rt.RunFrames(1);
  }
  PowersController& Powers() const { return *engine::FindObjectOfType<PowersController>(true); }
  // A spot with the keeper (after kick 3) and a field defender or more.
  void KeeperSpot() {
    // The kick count has to be set before NewSpot, which reads it. Six is a multiple of three,
    // which brings the keeper, and late enough for a second player.
    Game()->shootNumber = 6;
    Game()->NewSpot();
    rt.RunFrames(2);
  }
  Defenseur* FieldDefender() const {
    // Gives null when the keeper stands alone or nobody does, so callers check the result.
    for (Defenseur* d : engine::Rt().FindObjectsOfType<Defenseur>())
      if (!d->isGardien) return d;
    return nullptr;
  }
};

TEST_F(SoccerScreens, ACommentGrowsInThenShrinksAwayAndShowsOnlyInPlay) {
  Launch();
  Command("training");
  ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
  Ui()->RenderComment("Goal!");
  rt.RunFrames(5);
  EXPECT_EQ(Comment().text(), "") << "not in the tutorial";
  // Assigning the state skips the wait for the real countdown; the comment looks at nothing but
  // this value.
  Game()->gameState = GameState::DECOUNT;
  Ui()->RenderComment("Goal!");
  rt.RunFrames(5);
  EXPECT_EQ(Comment().text(), "") << "not in the countdown";
  Game()->gameState = GameState::IN_GAME;
  Ui()->RenderComment("Stopped!");
  // No frame has run yet: the text is set at once, at the start of its growth and still invisible.
  EXPECT_EQ(Comment().text(), "Stopped!");
  EXPECT_FLOAT_EQ(Comment().fontSize, 50);
  EXPECT_FLOAT_EQ(Comment().color.a, 0);
  // Halfway through the 0.2 s growth: 50 + 60 * 0.5 = 80, at half alpha.
  rt.RunSeconds(0.1);
  EXPECT_NEAR(Comment().fontSize, 80, 2);
  EXPECT_NEAR(Comment().color.a, 0.5f, 0.05f);
  // Now at 0.22 s, just past the peak of 110; the shrinking has taken off about 1, which the
  // tolerance covers.
  rt.RunSeconds(0.12);
  EXPECT_NEAR(Comment().fontSize, 110, 2);
  // About 0.52 s into the one-second shrink: 110 - 60 * 0.52 is near 79, and alpha is near 0.48.
  rt.RunSeconds(0.5);
  EXPECT_NEAR(Comment().fontSize, 80, 2);
  EXPECT_NEAR(Comment().color.a, 0.5f, 0.05f);
  // At 1.32 s both phases, 1.2 s together, are over, so the end values are exact.
  rt.RunSeconds(0.6);
  EXPECT_FLOAT_EQ(Comment().fontSize, 50);
  EXPECT_FLOAT_EQ(Comment().color.a, 0);
}

TEST_F(SoccerScreens, TheDistanceLabelShowsWholeUnitsTimesNine) {
  Launch();
  struct DistCase {
    float dist;
    const char* text;
  };
  // The label rounds to two decimals first and then cuts: 22.999 becomes 23.00 and shows 23, while
  // 22.994 becomes 22.99 and shows 22.
  const DistCase cases[] = {{22.5f, "22m"}, {22.999f, "23m"}, {22.994f, "22m"}, {0, "0m"}, {40.25f, "40m"}};
  for (const DistCase& c : cases) {
    Ui()->UpdateDist(c.dist);
    EXPECT_EQ(Ui()->distText->text(), c.text) << c.dist;
  }
  // Each frame, from the waiting ball to the goal's centre.
  rt.RunFrames(1);
  // The factor of nine is applied before UpdateDist, which takes the distance as it will be shown.
  const float d = engine::Vector3::Distance(Ball()->transform.Position(), Game()->distRef->Position()) * 9;
  EXPECT_EQ(Ui()->distText->text(), std::to_string(static_cast<int>(std::nearbyint(d * 100) / 100)) + "m");
}

TEST_F(SoccerScreens, TheSwipeHintSlidesUpAThirdOfTheScreenAndStartsAgain) {
  Launch();
  Command("training");
  ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
  rt.RunFrames(1);
  auto* hint = engine::FindObjectOfType<SoccerSwipeTuto>();
  ASSERT_NE(hint, nullptr);
  EXPECT_FLOAT_EQ(hint->maxY, 1920 / 3);
  float highest = 0, lowest = 1e9f;
  bool wrapped = false;
  float last = hint->currentY;
  // Five seconds of frames, a little longer than one slide, so that a restart falls inside the
  // loop.
  for (int i = 0; i < 60 * 5; ++i) {
    rt.Tick();
    highest = std::max(highest, hint->currentY);
    lowest = std::min(lowest, hint->currentY);
    // The hint climbs steadily, so a drop from one frame to the next can only be the restart.
    wrapped = wrapped || hint->currentY < last;
    last = hint->currentY;
  }
  EXPECT_TRUE(wrapped) << "about every 4.5 s it starts again";
  EXPECT_NEAR(lowest, hint->minY, 1);
  // The restart can come before a frame lands exactly on the top, hence the wider tolerance here.
  EXPECT_NEAR(highest, hint->maxY, 10);
}

TEST_F(SoccerScreens, TheDigitKeysSwitchTheTheme) {
  Launch();
  auto* visuals = engine::FindObjectOfType<Soccer_VisualController>();
  engine::Input::Current().InjectKeyPress(engine::KeyCode::Alpha1);
  rt.RunFrames(3);
  EXPECT_EQ(visuals->field->sharedMaterial()->name, "FieldNight");
  EXPECT_EQ(visuals->goal->sharedMaterial()->name, "GoalNight");
  EXPECT_EQ(visuals->netSprites.front()->sprite->name, "NetNight");
  EXPECT_EQ(Ball()->transform.ChildCount(), 1) << "the ball's look was replaced, not added to";
  engine::Input::Current().InjectKeyPress(engine::KeyCode::Alpha0);
  rt.RunFrames(3);
  EXPECT_EQ(visuals->field->sharedMaterial()->name, "FieldDay");
  EXPECT_EQ(Ball()->transform.ChildCount(), 1);
}

TEST_F(SoccerScreens, ATapOnAFallingDefenderSpendsAnotherUseAndTheRemovedKeeperComesBackOnALaterSpot) {
  PlayUpToTheMatch("training");
  Grant(3);
  EXPECT_TRUE(engine::GameObject::Find(names::kPowerPanel) != nullptr) << "the counter shows once uses are granted";
  EXPECT_EQ(Powers().leftCountText->text(), "3");
  KeeperSpot();
  Defenseur* defender = FieldDefender();
  ASSERT_NE(defender, nullptr);
  defender->OnMouseDown();
  // Long enough for the fall to begin, too short for the defender to be gone.
  rt.RunFrames(3);
  defender->OnMouseDown();
  EXPECT_EQ(Powers().disableCount, 1) << "a second tap on the falling one spends a second use";
  EXPECT_EQ(Powers().leftCountText->text(), "1");
  EXPECT_EQ(Count("usedPower"), 1) << "in training too, and once";
  // The keeper: knocked over, then hidden.
  ASSERT_TRUE(Game()->GardienParent->ActiveSelf());
  // This takes the third and last use, after the two spent on the defender.
  Game()->GardienRef->OnMouseDown();
  rt.RunSeconds(1);
  EXPECT_FALSE(Game()->GardienParent->ActiveSelf());
  EXPECT_EQ(Powers().disableCount, 0);
  // The next keeper spot stands it up again.
  KeeperSpot();
  EXPECT_TRUE(Game()->GardienParent->ActiveSelf());
  // A y above 0.99 allows a lean of about 8 degrees at most, so the fall must have been undone.
  EXPECT_GT(Game()->GardienRef->transform.Up().y, 0.99f);
  EXPECT_EQ(Count("usedPower"), 1);
}

}  // namespace
