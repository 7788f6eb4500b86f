/*
 * Checks the opponent's planned score, a list with one entry per slot where -1 is a miss, and its
 * playback. Plan regenerates the list directly for a target, while the last two tests reach it
 * through the challenge command. The number of misses matters throughout, since the opponent has
 * two lives and its end is sent when the last one goes.
 */
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "bridge/sdk_controller.h"
#include "games/soccer/soccer_ghost_controller.h"
#include "soccer_match.h"

namespace {

class SoccerGhostPlan : public SoccerMatch {
 protected:
  void SetUp() override { Launch(); }

  // A fresh plan for a target, from the scene's list and curve unless given.
  std::vector<int32_t> Plan(int32_t target) {
    // The target is held in two places, and both are set so that they agree.
    SDKController::Instance()->targetScore = target;
    SoccerGhostController::Instance()->ScoreToReach = static_cast<float>(target);
    auto* plan = Ghost();
    // Emptied so that the result holds this run's slots alone.
    plan->tabScore.clear();
    plan->currentScoreAfterGenerate = 0;
    plan->GenerateSimulateScore();
    return plan->tabScore;
  }
  static int Misses(const std::vector<int32_t>& plan) { return static_cast<int>(std::count(plan.begin(), plan.end(), -1)); }
  static int Sum(const std::vector<int32_t>& plan) {
    int sum = 0;
    // Misses are -1 and must not lower the sum.
    for (int32_t v : plan) sum += v > 0 ? v : 0;
    return sum;
  }
};

TEST_F(SoccerGhostPlan, ATargetOfZeroOrLessPlansTwoQuickMisses) {
  for (int32_t target : {0, -5}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Plan(target), (std::vector<int32_t>{0, -1, 0, -1}));
    EXPECT_EQ(Ghost()->maxTime, 4);
  }
}

TEST_F(SoccerGhostPlan, ATargetOfFortyEightUsesTwoTensAndNeverPassesIt) {
  // Plans for the same target differ from run to run, so one run would prove little.
  for (int run = 0; run < 30; ++run) {
    const std::vector<int32_t> plan = Plan(48);
    SCOPED_TRACE(::testing::PrintToString(plan));
    EXPECT_EQ(static_cast<int>(plan.size()), Ghost()->maxTime);
    // The plan distributes 48 exactly; only the last slot's value is lost, to its miss.
    const int lost = 48 - Sum(plan);
    EXPECT_TRUE(lost == 0 || lost == 1 || lost == 2 || lost == 10) << lost;
    // When the last miss replaces a ten, the list shows only one, and the loss accounts for the
    // other.
    EXPECT_EQ(std::count(plan.begin(), plan.end(), 10) + (lost == 10 ? 1 : 0), 2)
        << "two slots are tens; the list itself holds none";
    EXPECT_EQ(plan.back(), -1);
    EXPECT_EQ(Misses(plan), 2) << "the scene's plans leave empty slots in their second half";
    const auto firstMiss = std::find(plan.begin(), plan.end(), -1) - plan.begin();
    EXPECT_GE(firstMiss, static_cast<long>(plan.size() / 2));
  }
}

TEST_F(SoccerGhostPlan, APlanWithoutAnEmptySlotInItsSecondHalfHasOneMissAndTheOpponentNeverEnds) {
  auto* plan = Ghost();
  plan->scoreList = {1};
  plan->aScoreByTime = engine::AnimationCurve::Constant(0, 100, 2);  // four slots
  const std::vector<int32_t> planned = Plan(10);
  // The last slot held the tenth point before its miss replaced it: 3 + 3 + 3 + 1.
  EXPECT_EQ(planned, (std::vector<int32_t>{3, 3, 3, -1})) << "four draws of 1, then six more points refilled";
  // Played out: one life goes, and the opponent plays on without end.
  Game()->gameState = GameState::IN_GAME;
  // The single miss leaves one of two lives, so the label keeps the score of 9 and never changes
  // to the target.
  rt.RunSeconds(8);
  EXPECT_EQ(Ui()->LifesGhost.size(), 1u);
  EXPECT_EQ(Count("ghostEnd"), 0);
  EXPECT_EQ(Scores()->GhostScore(), 9);
  EXPECT_EQ(Ui()->scoreGhostText->text(), "09");
}

TEST_F(SoccerGhostPlan, AListWithNoSmallEntryDropsTheRestInsteadOfDrawingForEver) {
  Ghost()->scoreList = {5};
  const std::vector<int32_t> plan = Plan(13);
  SCOPED_TRACE(::testing::PrintToString(plan));
  // Two fives fit in 13; the 3 left fits no entry and is dropped.
  EXPECT_EQ(Ghost()->currentScoreAfterGenerate, 10);
  EXPECT_EQ(Ghost()->endScore, 0);
  EXPECT_TRUE(Sum(plan) == 10 || Sum(plan) == 5) << "the last slot may lose its five to its miss";
}

TEST_F(SoccerGhostPlan, AnEmptyListFailsThePlanWhichFallsBackToTwoQuickMisses) {
  Ghost()->scoreList.clear();
  Command("challenge|c1|48");
  rt.RunFrames(2);
  ASSERT_EQ(Game()->gameState, GameState::TUTO);
  const std::vector<int32_t>& plan = Ghost()->tabScore;
  ASSERT_GE(plan.size(), 4u);
  // The fallback is added after the slots made before the failure, so only the tail is compared.
  EXPECT_EQ(std::vector<int32_t>(plan.end() - 4, plan.end()), (std::vector<int32_t>{0, -1, 0, -1}));
  EXPECT_EQ(plan[0] + plan[1], 20) << "the tens came before the failed draw";
  EXPECT_EQ(Ghost()->maxTime, 4);
  bool logged = false;
  for (const auto& line : trace) logged = logged || line.starts_with("log error The opponent's plan failed");
  EXPECT_TRUE(logged);
}

TEST_F(SoccerGhostPlan, PlaybackPlaysASlotASecondFromPlayAndEndsWithTheLastLife) {
  Command("challenge|c1|0");
  rt.RunFrames(2);
  EXPECT_EQ(Ghost()->tabScore, (std::vector<int32_t>{0, -1, 0, -1}));
  rt.RunSeconds(5);
  EXPECT_EQ(Ui()->LifesGhost.size(), 2u) << "nothing plays before play";
  Game()->gameState = GameState::IN_GAME;
  // The first two slots, 0 and -1, have played; the small excess keeps the check off the exact
  // second.
  rt.RunSeconds(2.05);
  EXPECT_EQ(Ui()->LifesGhost.size(), 1u);
  EXPECT_EQ(Count("ghostEnd"), 0);
  rt.RunSeconds(2.1);
  EXPECT_TRUE(Ui()->LifesGhost.empty());
  EXPECT_EQ(Count("ghostEnd"), 1);
  EXPECT_TRUE(Logged("* GhostEnd From Vessa *"));
  // The target is written plainly, not as the two-digit 00 of an ordinary score.
  EXPECT_EQ(Ui()->scoreGhostText->text(), "0");
  // More time must not send the end again.
  rt.RunSeconds(5);
  EXPECT_EQ(Count("ghostEnd"), 1);
}

}  // namespace
