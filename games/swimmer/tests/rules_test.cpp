/*
 * Checks the swimmer's pure rules without a running engine: the difficulty draw, the pace per
 * pipe, and the ghost's score, aim, end and pause. Each table lists the values on both sides of a
 * limit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "games/swimmer/ghost_rules.h"
#include "games/swimmer/spawn_rules.h"

namespace {

TEST(PipeDifficulty, DrawsRoundHalfToEven) {
  struct Case {
    float draw;
    // Halves go to the even number: 1.5 rounds to 2, less one is 1, medium; 2.5 also rounds to 2
    // and stays medium, while 0.5 rounds to 0 and falls through to easy.
    PipeDifficulty kind;
  } cases[] = {{0.0f, PipeDifficulty::Easy},   {1.4f, PipeDifficulty::Easy},   {1.5f, PipeDifficulty::Medium},
               {2.5f, PipeDifficulty::Medium}, {2.51f, PipeDifficulty::Hard}, {3.0f, PipeDifficulty::Hard},
               {0.5f, PipeDifficulty::Easy}};
  for (const auto& c : cases) EXPECT_EQ(PipeDifficultyFromDraw(c.draw), c.kind) << c.draw;
}

// Runs the pace over the first n spawns with the default tuning.
SpawnPace PaceAt(int32_t n, const SpawnTuning& tuning = {}) {
  SpawnPace pace{0, tuning.defaultSpeed, tuning.defaultInterval};
  // Every spawn from 1 on has to be fed through, because the step is counted up from the pace
  // before it and cannot be found from n alone.
  for (int32_t i = 1; i <= n; ++i) pace = PaceAfterSpawn(i, tuning, pace);
  return pace;
}

TEST(SpawnPace, FollowsTheDifficultyTable) {
  struct Case {
    int32_t n, step;
    // At 20 the step rises but the factor is 20 / 20 - 1 = 0, so speed and interval do not move
    // until 21. At 68 it is 2.4: speed 4 + 2.4 and interval 1.7 - 1.68 = 0.02.
    float speed, interval;
  } cases[] = {{19, 0, 4, 1.7f}, {20, 1, 4, 1.7f},   {21, 1, 4.05f, 1.665f}, {30, 1, 4.5f, 1.35f},
               {40, 2, 5, 1.0f}, {60, 3, 6, 0.3f},   {68, 3, 6.4f, 0.02f}};
  for (const auto& c : cases) {
    SpawnPace p = PaceAt(c.n);
    EXPECT_EQ(p.step, c.step) << c.n;
    EXPECT_NEAR(p.speed, c.speed, 1e-4) << c.n;
    EXPECT_NEAR(p.interval, c.interval, 1e-4) << c.n;
  }
}

TEST(SpawnPace, IntervalNeverReachesZero) {
  // From pipe 69 on the formula gives zero or less; the last positive interval stays.
  SpawnPace at68 = PaceAt(68);
  // For 69 the factor is 2.45 and the formula gives 1.7 - 1.715 = -0.015. 80 is the last paced
  // pipe; 81 and 500 lie beyond it.
  for (int32_t n : {69, 80, 81, 500}) {
    SpawnPace p = PaceAt(n);
    EXPECT_GT(p.interval, 0) << n;
    EXPECT_FLOAT_EQ(p.interval, at68.interval) << n;
  }
  // The speed goes on rising while the interval is held, up to 4 + 3 = 7 at pipe 80.
  EXPECT_NEAR(PaceAt(69).speed, 6.45f, 1e-4);
  EXPECT_NEAR(PaceAt(80).speed, 7.0f, 1e-4);
  EXPECT_EQ(PaceAt(80).step, 4);
  EXPECT_EQ(PaceAt(200).step, 4);
  EXPECT_NEAR(PaceAt(200).speed, 7.0f, 1e-4);
}

TEST(SpawnPace, NoAccelerationKeepsTheDefaults) {
  SpawnTuning tuning;
  // Zero would be a divisor in the pace formula, so it has to switch the pace off altogether.
  tuning.targetAcceleration = 0;
  SpawnPace p = PaceAt(100, tuning);
  EXPECT_EQ(p.step, 0);
  EXPECT_FLOAT_EQ(p.speed, 4);
  EXPECT_FLOAT_EQ(p.interval, 1.7f);
}

TEST(GhostRules, RequiredScoreSaturates) {
  EXPECT_EQ(RequiredScoreFor(5), 6);
  EXPECT_EQ(RequiredScoreFor(-1), 0);
  EXPECT_EQ(RequiredScoreFor(std::numeric_limits<int32_t>::max()), std::numeric_limits<int32_t>::max());
}

TEST(GhostRules, AimsAtTheCrashPipeBody) {
  // The ghost leaves the gap from index required - 1 on. In the body rows an odd index expects the
  // lower body and an even one the upper. The two extreme targets would expose an overflow in that
  // subtraction.
  struct Case {
    int32_t index, required;
    GhostAim aim;
  } cases[] = {{0, 6, GhostAim::Gap},       {4, 6, GhostAim::Gap},       {5, 6, GhostAim::LowerBody},
               {6, 6, GhostAim::UpperBody}, {0, 1, GhostAim::UpperBody}, {0, 0, GhostAim::UpperBody},
               {7, std::numeric_limits<int32_t>::min(), GhostAim::LowerBody},
               {1000, std::numeric_limits<int32_t>::max(), GhostAim::Gap}};
  for (const auto& c : cases) EXPECT_EQ(GhostAimFor(c.index, c.required), c.aim) << c.index << " " << c.required;
}

TEST(GhostRules, RunEndsPastTheCrashPipe) {
  // Being at the required index is not yet the end; the index has to exceed it.
  EXPECT_FALSE(GhostRunIsOver(6, 6));
  EXPECT_TRUE(GhostRunIsOver(7, 6));
  EXPECT_TRUE(GhostRunIsOver(1, 0));  // a target that was not a number
}

TEST(GhostRules, PauseShrinksWithThePipeCount) {
  EXPECT_FLOAT_EQ(DelayPassPipeFor(39, 0.3f), 0.3f);
  // The short pause holds from 40 to 60 inclusive, and 61 drops it to zero.
  EXPECT_FLOAT_EQ(DelayPassPipeFor(40, 0.3f), 0.1f);
  EXPECT_FLOAT_EQ(DelayPassPipeFor(60, 0.3f), 0.1f);
  EXPECT_FLOAT_EQ(DelayPassPipeFor(61, 0.1f), 0.0f);
}

}  // namespace
