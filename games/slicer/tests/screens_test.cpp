/*
 * Checks what the player sees during a match: the pieces and marks of a cut, the popups, and the
 * score texts with their bar. The fixture plays through the tutorial first, so each test starts
 * with the match in play. The tests then cause one change directly, by slicing a thrown food,
 * asking for a popup or writing the scores, and look up the resulting objects in the scene. Some
 * results are there at once, while others need a few frames or seconds to run.
 */
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "games/slicer/ninja_color_controller.h"
#include "games/slicer/ninja_follow_cam.h"
#include "games/slicer/ninja_popup_controller.h"
#include "games/slicer/ninja_ref_fruit_sliced.h"
#include "games/slicer/ninja_ref_popup.h"
#include "games/slicer/ninja_separate_score.h"
#include "games/slicer/ninja_swipe_controller.h"
#include "games/slicer/ninja_ui_controller.h"
#include "games/slicer/ninja_ui_score.h"
#include "slicer_match.h"

namespace {

class SlicerScreens : public SlicerMatch {
 protected:
  void SetUp() override { PlayUpToTheWaves("challenge|c1|10"); }
};

// One cut: the halves fly apart from the food's path, and the slash, the splash and the slice mark appear.
TEST_F(SlicerScreens, ACutSplitsTheFoodAndLeavesItsMarks) {
  FoodBehaviour* food = Throw(Spawner()->octopus);
  rt.RunSeconds(0.5);
  const engine::Vector3 at = food->transform.Position();
  // Position and velocity are copied before the cut, because the halves are compared with the
  // flight the food had at that moment.
  const engine::Vector3 velocity = food->GetComponent<engine::Rigidbody>()->Velocity();
  // No swipe is made here, so the blade's angle is set by hand. The slice mark takes it over, and
  // -30 reads back as 330 degrees.
  NinjaSwipeController::Instance()->angle = -30;
  // Marks are compared with this count and not with zero, since the scene may already hold some,
  // such as one from the tutorial's cut.
  const size_t marksBefore = engine::FindObjectsOfType<NinjaFollowCam>().size();
  food->Sliced();
  auto halves = engine::FindObjectsOfType<NinjaRefFruitSliced>();
  ASSERT_EQ(halves.size(), 1u);
  EXPECT_EQ(halves[0]->gameObject.name, "OctopusSliced");
  EXPECT_LT(engine::Vector3::Distance(halves[0]->transform.Position(), at), 1e-4f);
  // The push apart shows in the velocities only after the physics has stepped.
  rt.RunFrames(3);
  engine::Rigidbody& left = *halves[0]->rb1;
  engine::Rigidbody& right = *halves[0]->rb2;
  EXPECT_LT(left.Velocity().x, velocity.x * 0.6f - 1) << "pushed to the left";
  EXPECT_GT(right.Velocity().x, velocity.x * 0.5f + 1) << "pushed to the right";
  EXPECT_NE(engine::GameObject::Find("Slash"), nullptr);
  bool splashed = false;
  for (auto* particles : engine::FindObjectsOfType<engine::ParticleSystem>())
    if (particles->gameObject.name == "Splash")
      splashed = particles->main.startColor.colorMax == NinjaColorController::Instance()->cOctopus;
  EXPECT_TRUE(splashed);
  auto marks = engine::FindObjectsOfType<NinjaFollowCam>();
  ASSERT_EQ(marks.size(), marksBefore + 1);
  // The mark is placed in screen coordinates, so the cut's world position is projected before the
  // two are compared.
  const engine::Vector3 seen = engine::Camera::main()->WorldToScreenPoint(at);
  NinjaFollowCam* mark = marks.back();
  EXPECT_NEAR(mark->transform.Position().x, seen.x, 0.5f);
  EXPECT_NEAR(mark->transform.Position().y, seen.y, 0.5f);
  EXPECT_NEAR(mark->transform.EulerAngles().z, 330, 0.1f);
  // Halves and mark go in their time.
  rt.RunSeconds(2.5);
  EXPECT_TRUE(engine::FindObjectsOfType<NinjaRefFruitSliced>().empty());
  EXPECT_EQ(engine::FindObjectsOfType<NinjaFollowCam>().size(), marksBefore);
}

TEST_F(SlicerScreens, ANewPopupTakesThePlaceOfTheOneShowing) {
  auto* popups = NinjaPopupController::Instance();
  popups->ShowPopup(PopupStyle::GOLD, 3);
  NinjaRefPopup* gold = popups->kelpGold.Get();
  ASSERT_EQ(popups->isPlaying, gold);
  EXPECT_TRUE(gold->tPrimary->gameObject.ActiveSelf());
  rt.RunSeconds(1);
  popups->ShowPopup(PopupStyle::GOLD_FREEZE, 0);
  NinjaRefPopup* freeze = popups->kelpFreeze.Get();
  EXPECT_EQ(popups->isPlaying, freeze);
  EXPECT_FALSE(gold->tPrimary->gameObject.ActiveSelf()) << "the old one's texts hide at once";
  EXPECT_EQ(freeze->tPrimary->text(), "Freeze!");
  EXPECT_TRUE(Logged("IsPlaying GoldPopupFreeze (NinjaRefPopup)"));
  popups->ShowPopup(PopupStyle::GOLD_FIRE, 0);
  // GOLD_FIRE uses the same popup object as GOLD, so only the text tells the two apart.
  EXPECT_EQ(popups->isPlaying, gold);
  EXPECT_EQ(gold->tPrimary->text(), "More food!");
  // Its own three seconds, in real time, then gone.
  rt.RunSeconds(2.9);
  // The gold popup was first shown a second before the freeze took its place. A timer left from
  // that first showing would have hidden it by now.
  EXPECT_EQ(gold->popupType, PopupType::SHOWING);
  rt.RunSeconds(0.2);
  EXPECT_EQ(gold->popupType, PopupType::HIDDEN);
  EXPECT_FALSE(gold->tPrimary->gameObject.ActiveSelf());
  // The controller must let go of the finished popup as well, not just hide its texts.
  EXPECT_FALSE(popups->isPlaying);
}

TEST_F(SlicerScreens, ScoresShowAsNumbersAndTheBarLeansToTheLeader) {
  auto* bar = engine::FindObjectOfType<NinjaSeparateScore>();
  auto* texts = NinjaUIController::Instance()->uiScore.Get();
  struct Row {
    int player, ghost;
    const char* halo;  // which halo follows the bar: "player", "ghost" or "" (neither)
  } rows[] = {{10, 4, "player"}, {4, 10, "ghost"}, {7, 7, ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.player) + ":" + std::to_string(r.ghost));
    // Taken before the scores change, because a halo that does not follow the bar must keep the
    // width it had, and in a draw that holds for both.
    const float playerHalo = bar->rtPlayerHalo->sizeDelta.x, ghostHalo = bar->rtGhostHalo->sizeDelta.x;
    Scores()->score = r.player;
    Scores()->ghostScore = r.ghost;
    rt.RunFrames(1);
    EXPECT_EQ(texts->tPlayer->text(), std::to_string(r.player));
    EXPECT_EQ(texts->tGhost->text(), std::to_string(r.ghost));
    EXPECT_EQ(texts->tEndPlayer->text(), std::to_string(r.player) + " sushi made");
    const float w = bar->rtPlayerScore->sizeDelta.x;
    // The curve is read at ghost minus player: 10 against 4 evaluates it at -6, where it must be
    // negative for the player's bar to grow past the middle.
    EXPECT_FLOAT_EQ(w, bar->middle - bar->acScore.Evaluate(static_cast<float>(r.ghost - r.player)));
    EXPECT_FLOAT_EQ(bar->rtGhostScore->sizeDelta.x, bar->max - w);
    // In a draw both sides are false, since the bar may not be wider than the middle.
    EXPECT_EQ(w > bar->middle, r.player > r.ghost);
    EXPECT_FLOAT_EQ(bar->rtPlayerHalo->sizeDelta.x, std::string(r.halo) == "player" ? w : playerHalo);
    EXPECT_FLOAT_EQ(bar->rtGhostHalo->sizeDelta.x, std::string(r.halo) == "ghost" ? bar->max - w : ghostHalo);
  }
}

}  // namespace
