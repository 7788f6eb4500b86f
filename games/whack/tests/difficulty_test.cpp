/*
 * Checks how score and combo turn into the match's waits and durations, and how the spawner draws
 * from its table. The formula is tested alone first, over a table of inputs. The fixture's tests
 * then launch the scene, write score and combo straight into its score object and read the
 * difficulty controller's getters, so Set has to come after Launch and before the read it is meant
 * for.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "games/whack/pyx_difficulty_controller.h"
#include "games/whack/pyx_spawner.h"
#include "games/whack/tests/whack_match.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = PYX_DifficultyController::kMaxSeconds;

// In the exponential row the power is 0.5 * 4 - 1 = 1, so the result is 0.5 + 2 = 2.5.
struct FormulaCase {
  const char* name;
  FormulaBase f;
  float x;
  float expected;
};

// F(x) = h + b ^ (m x + v), brought into [0, kMaxSeconds].
const FormulaCase kFormulas[] = {
    {"base 1 is h + 1", {.funkBase = 1, .horizontalOffcet = 0.25f, .verticallOffcet = 3, .multiplier = 2}, 1000, 1.25f},
    {"base 1 at any x", {.funkBase = 1, .horizontalOffcet = 2, .verticallOffcet = -7, .multiplier = -1}, -55, 3},
    {"zeros give one second", {}, 123, 1},
    {"exponential", {.funkBase = 2, .horizontalOffcet = 0.5f, .verticallOffcet = -1, .multiplier = 0.5f}, 4, 2.5f},
    {"not a number gives 0", {.funkBase = -2, .horizontalOffcet = 0, .verticallOffcet = 0.5f, .multiplier = 0}, 0, 0},
    {"a NaN offset gives 0", {.funkBase = 2, .horizontalOffcet = kNaN, .verticallOffcet = 0, .multiplier = 1}, 1, 0},
    {"overflow stops at the maximum",
     {.funkBase = 10, .horizontalOffcet = 0, .verticallOffcet = 0, .multiplier = 1},
     1e6f,
     kMax},
    {"infinite offset stops at the maximum",
     {.funkBase = 2, .horizontalOffcet = kInf, .verticallOffcet = 0, .multiplier = 1},
     1,
     kMax},
    {"below 0 gives 0", {.funkBase = 2, .horizontalOffcet = -5, .verticallOffcet = 0, .multiplier = 1}, 1, 0},
    {"minus infinity gives 0", {.funkBase = 2, .horizontalOffcet = -kInf, .verticallOffcet = 0, .multiplier = 1}, 1, 0},
};

TEST(WhackFormula, Table) {
  for (const FormulaCase& c : kFormulas)
    EXPECT_FLOAT_EQ(PYX_DifficultyController::Formula(c.f, c.x), c.expected) << c.name;
}

class WhackDifficulty : public WhackMatch {
 protected:
  PYX_DifficultyController& Difficulty() { return *Hub().DifficultyController(); }
  // Bypasses the hits, so a test can pair any values, such as 500 points with no combo.
  void Set(int32_t score, int32_t combo) {
    Score().score = score;
    Score().currentCombo = combo;
  }
};

TEST_F(WhackDifficulty, TheWaitIsScoreTimesComboPlusScoreAndDurationsFollowIt) {
  Launch();
  PYX_DifficultyController& d = Difficulty();
  Set(500, 3);
  // With the scene's settings s is 0.2 + 0.5 ^ 1.5, about 0.554, and c is 0.5 + 0.5 ^ 0.75, about
  // 1.095. The player's wait is then about 1.16 s and the ghost's about 1.65 s.
  const float s = PYX_DifficultyController::Formula(d.scoreSettings, 500);
  const float c = PYX_DifficultyController::Formula(d.comboSettings, 3);
  EXPECT_FLOAT_EQ(d.GetWaitToSpawnNext(), s * c + s);
  EXPECT_FLOAT_EQ(d.spawnTime, s * c + s);
  EXPECT_FLOAT_EQ(d.scoreTime, s);
  EXPECT_FLOAT_EQ(d.comboTime, c);
  EXPECT_FLOAT_EQ(d.GetStayDuraion(), PYX_DifficultyController::Formula(d.stayUpSettings, s * c + s));
  EXPECT_FLOAT_EQ(d.GetMoveUpDuration(), PYX_DifficultyController::Formula(d.moveUpSettings, s * c + s));
  EXPECT_FLOAT_EQ(d.GetMoveDownDuration(), PYX_DifficultyController::Formula(d.moveDownSettings, s * c + s));
  // The ghost's wait is a sum where the player's multiplies.
  EXPECT_FLOAT_EQ(d.GetEnemieWaitTime(500, 3), s + c);
  // A long combo shortens how long a character stays up.
  Set(500, 0);
  const float stayNoCombo = d.GetStayDuraion();
  // The combo acts through the wait: from combo 0 to 20 it falls from about 1.38 s to 0.85 s, and
  // the stay from about 0.87 s to 0.32 s.
  Set(500, 20);
  EXPECT_LT(d.GetStayDuraion(), stayNoCombo);
}

// The scene's pace: finite, positive and at most the maximum for any score and combo a match reaches, and faster as
// the score grows; early on a character is in reach for longer than a person needs.
TEST_F(WhackDifficulty, TheScenesFormulasStayFinitePositiveAndSpeedUpWithTheScore) {
  Launch();
  PYX_DifficultyController& d = Difficulty();
  float previousWait = kInf;
  // At INT32_MAX the power shrinks to nothing and the offset remains: S rests at 0.2, so the wait
  // cannot reach 0.
  for (int32_t score : {0, 10, 500, 1000, 2500, 10000, 1000000, INT32_MAX}) {
    for (int32_t combo : {0, 1, 5, 50, INT32_MAX}) {
      Set(score, combo);
      for (float value : {d.GetWaitToSpawnNext(), d.GetStayDuraion(), d.GetMoveUpDuration(), d.GetMoveDownDuration(),
                          d.GetEnemieWaitTime(score, combo)}) {
        EXPECT_TRUE(std::isfinite(value) && value > 0 && value <= kMax) << score << " " << combo << " " << value;
      }
    }
    Set(score, 0);
    // Equal waits pass, because at the highest scores the wait has settled at 0.2 * 2.5 = 0.5 s.
    EXPECT_LE(d.GetWaitToSpawnNext(), previousWait) << score;
    previousWait = d.GetWaitToSpawnNext();
  }
  Set(0, 0);
  // At the start W is 1.75 s, which gives a rise of about 0.71 s and a stay of about 1.88 s.
  EXPECT_GT(d.GetMoveUpDuration() + d.GetStayDuraion(), 1.5f);
  const float startWait = d.GetWaitToSpawnNext();
  Set(5000, 0);
  EXPECT_LT(d.GetWaitToSpawnNext(), startWait / 2);
}

// Picking character c takes good c and bad c + 5 out of the table without recomputing its total, so the last entry
// left takes the pair's share of the draws.
TEST_F(WhackDifficulty, ThePickedPairLeavesTheTableAndTheLastEntryTakesItsShare) {
  for (int c : {0, 2, 4}) {
    SCOPED_TRACE(c);
    StartMatch("challenge|c1|100", c);
    PYX_Spawner& spawner = *Hub().Spawner();
    ASSERT_EQ(spawner.randomObjects.size(), 8u);
    EXPECT_FLOAT_EQ(spawner.totalChance, whack_scene::kTableTotal);
    int counts[10] = {};
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) ++counts[spawner.GetRandomObject()];
    EXPECT_EQ(counts[c], 0);
    EXPECT_EQ(counts[c + 5], 0);
    const int last = spawner.randomObjects.back().targetObject;
    // Picking 4 also removes entry 9, so the bad twin 8 becomes the last.
    EXPECT_EQ(last, c == 4 ? 8 : 9);
    for (int k = 0; k < 10; ++k) {
      if (k == c || k == c + 5) continue;
      float weight = k < 5 ? whack_scene::kGoodChance : whack_scene::kBadChance;
      // Draws beyond the remaining weights fall to the last entry: with 0 picked, entry 9 gets 5 +
      // 20 of 100, a quarter of them.
      if (k == last) weight += whack_scene::kGoodChance + whack_scene::kBadChance;
      // For a share of a quarter, 0.01 is more than four standard deviations at 40000 draws.
      EXPECT_NEAR(counts[k] / static_cast<float>(kDraws), weight / whack_scene::kTableTotal, 0.01f) << k;
    }
  }
}

}  // namespace
