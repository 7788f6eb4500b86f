/*
 * Runs a launched match and checks what a basket, a miss, the clock and a trip to the background
 * do to its score, streak and texts. The HoopScoring fixture stops in the tutorial, where baskets
 * pay nothing, so a test that needs pay switches the game state itself. Streak and level are
 * written straight into the combo script before a basket is reported.
 */
#include "engine/physics3d/collider.h"
#include "games/hoop/ball_player.h"
#include "games/hoop/combo_script.h"
#include "games/hoop/hoop_ui_controller.h"
#include "games/hoop/popup_scipt.h"
#include "hoop_match.h"

namespace {

class HoopScoring : public HoopMatch {
 protected:
  void SetUp() override {
    Launch();
    Command("training");
    // Fatal on purpose: the lookups below need the scene to have reached the tutorial.
    ASSERT_TRUE(RunUntilState(GameState::TUTO, 5));
    combo = Game()->mBallPlayer->GetComponent<ComboScript>();
    popup = engine::FindObjectOfType<PopupScipt>();
  }
  ComboScript* combo = nullptr;
  PopupScipt* popup = nullptr;
};

// Each row holds the streak and level before the basket, while points and sprite belong to the
// level after it. With 2 baskets at LEVEL_0, the third lifts the level first and so pays 2, not 1.
TEST_F(HoopScoring, LiveBasketsPayByStreakAndPhaseWithTheirPopup) {
  struct Row {
    EnumComboStep step;
    int serieBefore;
    EnumCombo levelBefore;
    int points;
    const char* sprite;
  } rows[] = {
      {EnumComboStep::NORMAL, 0, EnumCombo::LEVEL_0, 1, "pointComboN"},
      {EnumComboStep::NORMAL, 2, EnumCombo::LEVEL_0, 2, "pointCombo1"},
      {EnumComboStep::NORMAL, 9, EnumCombo::LEVEL_2, 5, "pointCombo3"},
      {EnumComboStep::SPEED, 0, EnumCombo::LEVEL_0, 2, "pointComboMN"},
      {EnumComboStep::SPEED, 19, EnumCombo::LEVEL_4, 12, "pointComboMN5"},
      {EnumComboStep::SPEED, 20, EnumCombo::LEVEL_5, 12, "pointComboMN5"},
  };
  Game()->gameState = GameState::IN_GAME;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.serieBefore);
    Game()->state = r.step;
    combo->cSerie = r.serieBefore;
    combo->cCombo = r.levelBefore;
    // The score keeps growing from row to row, so only the difference is compared.
    const int before = Scores()->score;
    combo->GetScore(false, false, false);
    EXPECT_EQ(Scores()->score - before, r.points);
    EXPECT_EQ(combo->cSerie, r.serieBefore + 1);
    ASSERT_TRUE(popup->mTopClassic->sprite);
    EXPECT_EQ(popup->mTopClassic->sprite->name, r.sprite);
    EXPECT_EQ(popup->pShowing, PopupShowing::STARTING);
  }
  EXPECT_EQ(engine::FindObjectOfType<HoopUIController>()->playerScore->text(), std::to_string(Scores()->score));
}

// The tutorial basket must leave the streak at 3 as well as the score at 0.
TEST_F(HoopScoring, TutorialBasketPaysNothingAndAMissFromBelowEndsTheStreak) {
  combo->cSerie = 3;
  combo->cCombo = EnumCombo::LEVEL_1;
  combo->GetScore(false, false, false);  // in TUTO
  EXPECT_EQ(Scores()->score, 0);
  EXPECT_EQ(combo->cSerie, 3);
  // The lower trigger entered first: a miss from below.
  BallPlayer* ball = Game()->mBallPlayer.Get();
  engine::Collider* lower = nullptr;
  for (auto* c : engine::FindObjectsOfType<engine::Collider>())
    if (c->CompareTag("SecondTrigger")) lower = c;
  ASSERT_NE(lower, nullptr);
  ball->OnTriggerEnter(*lower);
  EXPECT_EQ(combo->cSerie, 0);
  EXPECT_EQ(combo->cCombo, EnumCombo::LEVEL_0);
  EXPECT_FALSE(ball->secondTrigger);
}

TEST_F(HoopScoring, ClockTextShowsMinutesAndPaddedSeconds) {
  auto* timer = Timer();
  auto* ui = engine::FindObjectOfType<HoopUIController>();
  // The clock counts down from 90 seconds: 25 elapsed leaves 65, shown as 1:05, and 81 leaves 9,
  // padded to 0:09.
  for (auto [elapsed, text] : {std::pair{0, "1:30"}, {25, "1:05"}, {81, "0:09"}, {90, "0:00"}}) {
    timer->currentTime = elapsed;
    timer->UpdateTimer();
    EXPECT_EQ(ui->timeText->text(), text);
  }
}

TEST_F(HoopMatch, AShortAbsenceBooksNoShotButSkipsOne) {
  StartChallenge(165);
  ASSERT_TRUE(RunUntilClock(4, 10));
  auto* ia = Opponent();
  ASSERT_TRUE(RunUntil([&] { return ia->iaState == HoopIA::WAITING_TO_PLAY; }, 10));
  const int index = ia->currentIndex;
  const int ghost = Scores()->ghostScore;
  Command("appInBackground");
  rt.RunFrames(1);
  Away(1);
  Command("appOnResume");
  rt.RunFrames(1);
  // One second away moves the opponent's plan on by one entry, yet adds nothing to the ghost
  // score.
  EXPECT_EQ(ia->currentIndex, index + 1);
  EXPECT_EQ(Scores()->ghostScore, ghost);
  EXPECT_TRUE(Logged("Our elapsed miliseconds is: 1"));
}

}  // namespace
