/*
 * Checks the score timeline that the ghost plans for a target, over ordinary, extreme and
 * unreachable targets. Each case sets the target on two singletons, may replace the score list or
 * the curve, and generates a timeline. Its length and sum are compared with the table, the draw is
 * repeated from the same seed, and the result is played back slot by slot. The cases share one
 * launched scene, so its own list and curve are saved first and put back wherever a case does not
 * replace them.
 */
#include <climits>
#include <numeric>
#include <vector>

#include "bridge/sdk_controller.h"
#include "games/slicer/ninja_ghost_controller.h"
#include "games/slicer/ninja_simulate_ghost_v2.h"
#include "slicer_match.h"

namespace {

struct PlanCase {
  const char* name;
  int32_t target;
  std::vector<int32_t> scoreList;  // empty: the scene's
  bool curveGivesNoSlot;
  int32_t slots;
  // The timeline's sum: the target itself, or at most it when the data cannot reach it.
  bool reachesTarget;
};

class SlicerGhostPlanner : public SlicerMatch {
 protected:
  void SetUp() override { Launch(); }
};

TEST_F(SlicerGhostPlanner, TimelineSumsToTheTargetAtMostAndPlaysWithoutGoingBelowZero) {
  const PlanCase cases[] = {
      {"negative target", -1, {}, false, 2, true},
      {"target of two", 2, {}, false, 2, true},
      {"smallest planned target", 3, {}, false, 10, true},
      {"middle target", 50, {}, false, 48, true},
      {"target past the curve", 500, {}, false, 90, true},
      {"no entry fits the rest", 51, {4, 6}, false, 49, false},
      {"no entry fits at all", 3, {4, 6}, false, 10, false},
      {"curve gives no slot", 50, {}, true, 1, false},
      {"largest target", INT32_MAX, {}, false, 90, false},
  };
  auto* ghost = NinjaSimulateGhostV2::Instance();
  const std::vector<int32_t> sceneList = ghost->scoreList;
  const engine::AnimationCurve sceneCurve = ghost->acTimeOverScore;
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (uint32_t seed : {1u, 7u, 42u}) {
      rt.random.InitState(seed);
      SDKController::Instance()->targetScore = c.target;
      NinjaGhostController::Instance()->ScoreToReach = c.target;
      ghost->scoreList = c.scoreList.empty() ? sceneList : c.scoreList;
      ghost->acTimeOverScore = c.curveGivesNoSlot ? engine::AnimationCurve::Constant(0, 1000, 0) : sceneCurve;
      ghost->GenerateSimulateScore();
      // A copy, because the second generation below writes tabScore again.
      const std::vector<int32_t> timeline = ghost->tabScore;
      // This must stop the test on a mismatch: the playback loop indexes the timeline up to
      // c.slots.
      ASSERT_EQ(static_cast<int32_t>(timeline.size()), c.slots);
      EXPECT_EQ(ghost->maxTime, c.slots);
      const int64_t sum = std::accumulate(timeline.begin(), timeline.end(), int64_t{0});
      if (c.reachesTarget)
        EXPECT_EQ(sum, c.target);
      else
        EXPECT_LT(sum, c.target);
      // The same seed draws the same timeline.
      rt.random.InitState(seed);
      ghost->GenerateSimulateScore();
      EXPECT_EQ(ghost->tabScore, timeline);
      // Played slot by slot, the ghost's score follows the running sum, never below zero.
      auto* scores = Scores();
      scores->ghostScore = 0;
      int64_t running = 0;
      for (int32_t i = 0; i < c.slots; ++i) {
        ghost->CheckScoreToAdd(i);
        // Slots can be negative, and the floor applies after each one: 2, then -3, then 4 gives 2,
        // 0, 4 and not a final 3.
        running = std::max<int64_t>(0, running + timeline[static_cast<size_t>(i)]);
        ASSERT_EQ(scores->ghostScore, running);
      }
    }
  }
  EXPECT_EQ(Count("ghostEnd"), 0) << "no slot past the end was played";
}

}  // namespace
