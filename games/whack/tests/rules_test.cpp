#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "games/whack/pyx_powerup_controller.h"
#include "games/whack/pyx_spawner.h"
#include "games/whack/pyx_tutorial_controller.h"
#include "games/whack/tests/whack_match.h"
#include "toolkit/audio_manager.h"

namespace {

namespace names = whack_names;

// Taps the next good character to stand up and gives the points it brought.
int HitNextGood(WhackMatch& m) {
  PYX_Dog* hole = m.WaitUp(true);
  if (!hole) return -1;
  const int before = WhackMatch::Score().Score();
  m.TapObject(WhackMatch::UpObject(*hole));
  m.rt.RunFrames(2);
  return WhackMatch::Score().Score() - before;
}

TEST_F(WhackMatch, HitsScoreWithTheComboAndALostLifeStartsItAgain) {
  StartMatch("challenge|c1|100");
  std::vector<int> points;
  for (int i = 0; i < 6; ++i) points.push_back(HitNextGood(*this));
  EXPECT_EQ(points, (std::vector<int>{10, 20, 30, 40, 50, 50}));
  EXPECT_EQ(TextOf(names::kPlayerScore), "200");
  // Each hit's points float up from it, with the combo from the second hit on.
  EXPECT_EQ(FloatingLabels(names::kScoreText).back(), "+50");
  EXPECT_EQ(FloatingLabels(names::kComboText).back(), "Combo x5");
  // A bad character without the power costs a life and the combo.
  // The good ones that come meanwhile are hit too.
  PYX_Dog* bad = WaitUp(false, 30, true);
  ASSERT_NE(bad, nullptr);
  const int32_t lives = Hub().hpCount, score = Score().Score();
  ASSERT_EQ(lives, whack_scene::kHpCount);
  TapObject(UpObject(*bad));
  rt.RunFrames(2);
  EXPECT_EQ(Hub().hpCount, lives - 1);
  EXPECT_EQ(Score().Score(), score);
  EXPECT_EQ(Score().CurrentCombo(), 0);
  EXPECT_FALSE(Shows(names::kLifePrefix + std::to_string(lives - 1)));
  // The life-loss text is the template's own look, with no words.
  EXPECT_EQ(FloatingLabels(names::kLoseHpText).back(), "");
  EXPECT_TRUE(Shows(std::string(names::kLifePrefix) + "0"));
  EXPECT_EQ(HitNextGood(*this), 10);
}

struct GhostCase {
  const char* target;
  int32_t bound;
};

// The ghost's score rises by its own steps and is held to the target; an unreadable target (-1) becomes its score
// at its first hit, as the rule orders the two bounds.
TEST_F(WhackMatch, TheGhostStopsAtTheTarget) {
  for (const GhostCase& c : {GhostCase{"0", 0}, GhostCase{"abc", -1}, GhostCase{"150", 150}}) {
    SCOPED_TRACE(c.target);
    StartMatch(std::string("challenge|c1|") + c.target);
    int32_t highest = INT32_MIN;
    RunUntil(
        [&] {
          highest = std::max(highest, Score().enemieScore);
          return false;
        },
        40);
    EXPECT_EQ(Score().enemieScore, c.bound);
    EXPECT_EQ(highest, std::max(c.bound, 0));
    EXPECT_EQ(TextOf(names::kEnemieScore), std::to_string(c.bound));
  }
}

TEST_F(WhackMatch, AGrantedPowerOfFiveSecondsLastsSevenAndItsIconFadesFromFive) {
  Launch();
  Command(PowersCommand("5"));
  Command("challenge|c1|100");
  EnterPlay();
  EXPECT_TRUE(Shows(names::kPowerIcon));
  EXPECT_EQ(Count("usedPower"), 0);
  PYX_Dog* bad = WaitUp(false);
  ASSERT_NE(bad, nullptr);
  TapObject(UpObject(*bad));
  ASSERT_TRUE(RunUntilEvent("usedPower", 1));
  const double from = rt.time.RealtimeSinceStartup();
  PYX_PowerupController& power = *Hub().PowerupController();
  auto* icon = engine::GameObject::Find(names::kPowerIcon)->GetComponent<engine::Image>();
  auto at = [&](double t) { RunUntil([&] { return rt.time.RealtimeSinceStartup() - from >= t; }, 10); };
  EXPECT_TRUE(power.IsPowerActive());
  at(4.9);
  EXPECT_FLOAT_EQ(icon->color.a, 1);
  at(5.5);
  EXPECT_LT(icon->color.a, 1);
  EXPECT_TRUE(power.IsPowerActive());
  at(6.95);
  EXPECT_TRUE(power.IsPowerActive());
  at(7.05);
  EXPECT_FALSE(power.IsPowerActive());
  EXPECT_FALSE(Shows(names::kPowerIcon));
  EXPECT_EQ(Count("usedPower"), 1);
}

TEST_F(WhackMatch, TheChoiceTakesNoTapInItsFirstSecondAndOnePickInAFrame) {
  Launch();
  Command("challenge|c1|100");
  rt.RunFrames(2);
  TapScreen({540, 1800});
  rt.RunSeconds(0.6);
  ASSERT_TRUE(Shows(names::kCharacterPrefix + std::string("0")));
  TapObject(Character(0));
  rt.RunSeconds(1);
  EXPECT_EQ(Count("start"), 0);
  // Two characters in one frame: the first handled takes the choice from the others.
  TapObject(Character(3), 0);
  TapObject(Character(1), 1);
  rt.RunSeconds(1);
  EXPECT_EQ(Count("start"), 1);
  const std::vector<ChancePoint<int>>& table = Hub().Spawner()->randomObjects;
  ASSERT_EQ(table.size(), 8u);
  const auto has = [&](int k) {
    return std::any_of(table.begin(), table.end(), [k](const ChancePoint<int>& p) { return p.targetObject == k; });
  };
  EXPECT_EQ(has(1) + has(3), 1);
  EXPECT_TRUE(has(0));
  EXPECT_EQ(GenericGameController::Instance()->gameState, GameState::IN_GAME);
  for (int c = 0; c < 5; ++c) EXPECT_FALSE(Shows(names::kCharacterPrefix + std::to_string(c))) << c;
  // "Select" once per character, all in the pick's frame.
  EXPECT_EQ(AudioManager::Instance()->TryFindSound(PYX_TutorialController::SELECT)->source->PlayCount(), 5);
}

TEST_F(WhackMatch, TheChoiceStartsTheMatchEvenBeforeTheHostSetAMode) {
  StartMatch("");
  EXPECT_EQ(Count("start"), 1);
  EXPECT_EQ(GenericGameController::Instance()->playMode, PlayMode::UNDEFINED);
  EXPECT_EQ(GenericGameController::Instance()->gameState, GameState::IN_GAME);
  ASSERT_NE(WaitUp(true), nullptr);
}

TEST_F(WhackMatch, ReturnedHolesGoToTheEndOfTheFreeList) {
  Launch();
  PYX_DogManager& pool = *Hub().DogManager();
  PYX_Dog* hole = pool.GetFreeRandom();
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(pool.Dogs().size(), 8u);
  EXPECT_EQ(pool.dogsInUse.back().Get(), hole);
  pool.ReturnDog(hole);
  EXPECT_EQ(pool.Dogs().back().Get(), hole);
  EXPECT_TRUE(pool.dogsInUse.empty());
}

TEST_F(WhackMatch, LivesBelowZeroHideEveryIconAndNeverEndTheMatchTwice) {
  StartMatch("challenge|c1|100");
  Autoplay().stopAfterHits = 0;
  ASSERT_TRUE(RunUntil([] { return Hub().hpCount == 0; }, 120));
  // The pop-ups stop at the last life; the characters already up go on.
  int newPopUps = 0;
  bool wasUp[whack_scene::kHoleCount];
  for (int i = 0; i < whack_scene::kHoleCount; ++i) wasUp[i] = Hole(i).isEnabled;
  RunUntil(
      [&] {
        for (int i = 0; i < whack_scene::kHoleCount; ++i) {
          if (Hole(i).isEnabled && !wasUp[i]) ++newPopUps;
          wasUp[i] = Hole(i).isEnabled;
        }
        return false;
      },
      5);
  EXPECT_EQ(newPopUps, 0);
  ASSERT_EQ(EndTexts().size(), 1u);
  const int32_t lives = Hub().hpCount;
  Hub().Damage(&Hole(0));
  Hub().Damage(&Hole(1));
  EXPECT_EQ(Hub().hpCount, lives - 2);
  EXPECT_LT(Hub().hpCount, 0);
  for (int j = 0; j < whack_scene::kHpCount; ++j) EXPECT_FALSE(Shows(names::kLifePrefix + std::to_string(j)));
  rt.RunSeconds(5);
  EXPECT_EQ(EndTexts().size(), 1u);
  EXPECT_TRUE(Logged("Launch END MATCH"));
}

}  // namespace
