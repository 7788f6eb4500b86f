// The ghost's plan and its playback, in the real scene, from the challenge's target: one seeded table of targets
// and slot lists, then what the plan must hold and how the ghost ends.
#include <algorithm>
#include <climits>
#include <optional>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "games/jumper/tests/jumper_match.h"

namespace {

struct PlanCase {
  const char* name;
  std::string target;
  // Empty keeps the scene's list.
  std::vector<int32_t> scoreList;
  int32_t slots;
  // What the plan must hold.
  std::function<void(const JumpSimulateGhost&)> check;
  // Play the plan out: "ghostEnd" (slots + 1) seconds after play began, with the ghost on the target.
  bool playBack;
};

int32_t Sum(const std::vector<int32_t>& v) { return std::accumulate(v.begin(), v.end(), 0); }

void EvenSlotsHoldZero(const JumpSimulateGhost& g) {
  for (size_t i = 0; i + 1 < g.tabScore.size(); i += 2) EXPECT_EQ(g.tabScore[i], 0) << "slot " << i;
}

void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

class GhostPlan : public JumperMatch, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(GhostPlan, FromTheTarget) {
  const PlanCase& c = GetParam();
  Launch();
  if (!c.scoreList.empty()) Ghost().scoreList = c.scoreList;
  Command("challenge|c1|" + c.target);
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 10));
  const double playBegan = rt.time.RealtimeSinceStartup();
  const JumpSimulateGhost& g = Ghost();
  EXPECT_EQ(g.maxTime, c.slots);
  c.check(g);
  if (!c.playBack) return;
  ASSERT_TRUE(RunUntilEvent("ghostEnd", c.slots + 3));
  EXPECT_NEAR(TimeOf("ghostEnd") - playBegan, c.slots + 1, 0.1 * (c.slots + 1));
  EXPECT_EQ(Scores().ghostScore, JumpGhostController::Instance()->ScoreToReach);
  EXPECT_EQ(Count("ghostEnd"), 1);
  RunUntil([] { return false; }, 3);
  EXPECT_EQ(Count("ghostEnd"), 1);
  EXPECT_EQ(Ui().tGhostScore->text(), std::to_string(JumpGhostController::Instance()->ScoreToReach));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, GhostPlan,
    ::testing::Values(
        PlanCase{"Fourteen", "14", {}, 2,
                 [](const JumpSimulateGhost& g) { EXPECT_EQ(g.tabScore, (std::vector<int32_t>{0, 14})); }, true},
        PlanCase{"Hundred", "100", {}, 6,
                 [](const JumpSimulateGhost& g) {
                   ASSERT_EQ(g.tabScore.size(), 6u);
                   EvenSlotsHoldZero(g);
                   EXPECT_EQ(Sum(g.tabScore), g.currentScoreAfterGenerate);
                   EXPECT_EQ(g.currentScoreAfterGenerate + g.endScore, 100);
                 },
                 true},
        // Three slots of 5 or 10 leave a rest that the refill tops up by 2 per positive slot and pass, four
        // passes at most; what is left over is dropped, and the last slot still lands on 50.
        PlanCase{"FiftyWithFivesAndTens", "50", {5, 10}, 3,
                 [](const JumpSimulateGhost& g) {
                   ASSERT_EQ(g.tabScore.size(), 3u);
                   EXPECT_EQ(g.tabScore[0], 0);
                   EXPECT_EQ(Sum(g.tabScore), g.currentScoreAfterGenerate);
                   EXPECT_EQ(g.currentScoreAfterGenerate + g.endScore, 50);
                   EXPECT_GT(g.currentScoreAfterGenerate, 15 + 3 * 2);
                   EXPECT_LE(g.endScore, 50 - 15 - 4 * 3 * 2);
                 },
                 true},
        PlanCase{"MinusOne", "-1", {}, 2,
                 [](const JumpSimulateGhost& g) { EXPECT_EQ(g.tabScore, (std::vector<int32_t>{0, -1})); }, true},
        // The plan is made for the documented top, however large the target: bounded work and memory.
        PlanCase{"Huge", std::to_string(INT_MAX), {}, static_cast<int32_t>(JumpSimulateGhost::kMaxPlannedScore / 14.5f),
                 [](const JumpSimulateGhost& g) {
                   EXPECT_EQ(g.tabScore.size(), static_cast<size_t>(g.maxTime));
                   EvenSlotsHoldZero(g);
                   EXPECT_LE(g.currentScoreAfterGenerate, JumpSimulateGhost::kMaxPlannedScore);
                   EXPECT_EQ(JumpGhostController::Instance()->ScoreToReach, INT_MAX);
                 },
                 false},
        // No entry fits the last 5: the planner stops there (it never draws again and again) and drops it.
        PlanCase{"NoSmallEntry", "45", {20}, 3,
                 [](const JumpSimulateGhost& g) {
                   EXPECT_EQ(Sum(g.tabScore), 40);
                   EXPECT_EQ(g.tabScore[0], 0);
                   EXPECT_EQ(g.endScore, 0);
                 },
                 true}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

// The same seed and target plan the same run.
TEST_F(JumperMatch, APlanReplaysWithItsSeed) {
  std::vector<int32_t> first;
  for (int run = 0; run < 2; ++run) {
    MatchHarness h({JumperGameEntry()});
    h.Command("launch|kelp_jumper|debug");
    ASSERT_TRUE(h.RunUntilEvent("gameReady", 10));
    h.Command("challenge|c1|300");
    ASSERT_TRUE(h.RunUntil([] { return Game() && Game()->gameState == GameState::IN_GAME; }, 10));
    if (run == 0) first = Ghost().tabScore;
    else EXPECT_EQ(Ghost().tabScore, first);
  }
  rt.MakeCurrent();
  EXPECT_EQ(first.size(), 20u);
}

TEST_F(JumperMatch, AnEmptySlotListFallsBackToTheWholeTargetAtTheEnd) {
  Launch();
  Ghost().scoreList.clear();
  Command("challenge|c1|100");
  ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 10));
  EXPECT_TRUE(Logged("JumpSimulateGhost: scoreList is empty"));
  EXPECT_EQ(Ghost().maxTime, 2);
  // The zeros made before the failure, then 0 and the whole target.
  EXPECT_EQ(Ghost().tabScore, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 100}));
  ASSERT_TRUE(RunUntilEvent("ghostEnd", 12));
  EXPECT_EQ(Scores().ghostScore, 100);
}

// The refill and the pairing on their own.
TEST_F(JumperMatch, RefillAddsTwoPerPositiveSlotThenOneAndPairingMovesEvenSlotsOn) {
  Launch();
  JumpSimulateGhost& g = Ghost();
  g.tabScore = {5, 0, -1, 7};
  EXPECT_EQ(g.RefillScore(3), 0);
  EXPECT_EQ(g.tabScore, (std::vector<int32_t>{7, 0, -1, 8}));
  EXPECT_EQ(g.RefillScore(10), 6);
  EXPECT_EQ(g.tabScore, (std::vector<int32_t>{9, 0, -1, 10}));
  g.tabScore = {1, 2, 3, 4, 5};
  g.ReAssignPreviousScoreToNext();
  EXPECT_EQ(g.tabScore, (std::vector<int32_t>{0, 3, 0, 7, 5}));
}

TEST_F(JumperMatch, ADrawIsUniformAmongTheEntriesThatFitAndMinusOneCountsAsZero) {
  Launch();
  JumpSimulateGhost& g = Ghost();
  g.scoreList = {-1, 3, 8, 30};
  int seen[4] = {};
  for (int i = 0; i < 3000; ++i) {
    const std::optional<int32_t> draw = g.GetScoreForRound(8);
    ASSERT_TRUE(draw.has_value());
    seen[*draw == 0 ? 0 : (*draw == 3 ? 1 : (*draw == 8 ? 2 : 3))]++;
  }
  EXPECT_EQ(seen[3], 0);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(seen[k], 1000, 120) << k;
  g.scoreList = {5, 9};
  EXPECT_FALSE(g.GetScoreForRound(4).has_value());
}

}  // namespace
