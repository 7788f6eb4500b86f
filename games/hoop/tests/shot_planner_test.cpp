/*
 * Checks how a required score is split into a part 1 and a part 2 shot list. Each test sets
 * RequiredScore on a fresh planner, runs PlanFromRequiredScore and reads the resulting fields.
 * SpeedPoints replays a part 2 list independently, to prove that it pays its share.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "games/hoop/hoop_shot_planner.h"

namespace {

// The two shares add up to the target, as in 47 + 118 = 165, and even for -1, where 1 + -2 = -1.
struct PlanCase {
  int32_t target;
  int32_t simple;
  int32_t dbl;
  int32_t carried;
  bool reset;
  const char* part1;
  const char* part2;
};

// The worked plans and the edge cases, one row each.
const PlanCase kCases[] = {
    {27, 9, 18, 0, true, "FNNFFNNFNNFNNFNF", "FFFFFNFFNFFNFFNFFNFFNFNFNFNFFFFF"},
    {165, 47, 118, 0, true, "NNSNDNNNNTNNNNFN", "FFFNNSNDNNNNTNNNFFNNSNDNNNNFFNFF"},
    {358, 74, 284, 18, false, "NNSNDNNNNTNNNNQNNN", "N5NNNNNNNNNNNNNFNNSNDNNNNTNNNNQNFNN"},
    {359, 61, 298, 16, false, "NFNNSNDNNNNTNNNNQN", "NNN5NNNNNNNNNNNNNFNNSNDNNNNTNNNNQFNNS"},
    {0, 0, 0, 0, true, "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
    {-1, 1, -2, 0, true, "FFFFFFFFFFNFFFFF", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
};

TEST(HoopShotPlanner, ReproducesTheWorkedPlansAndEdgeCases) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.target);
    HoopShotPlanner p;
    p.RequiredScore = c.target;
    p.PlanFromRequiredScore();
    EXPECT_EQ(p.simpleScore, c.simple);
    EXPECT_EQ(p.doubleScore, c.dbl);
    EXPECT_EQ(p.hasToResetBetweenPart, c.reset);
    // The carried streak matters only when part 2 continues it, so rows with a reset leave it
    // unchecked.
    if (!c.reset) {
      EXPECT_EQ(p.maxIndexDuringP1, c.carried);
    }
    EXPECT_EQ(PlanText(p.cCombo), c.part1);
    EXPECT_EQ(PlanText(p.cComboDouble), c.part2);
    // Playback starts on the part 1 list.
    EXPECT_EQ(p.currentListCombo, p.cCombo);
    EXPECT_EQ(p.totalIndexP1, static_cast<int32_t>(p.cCombo.size()));
    EXPECT_EQ(p.totalIndexP2, static_cast<int32_t>(p.cComboDouble.size()));
  }
}

// Planned SPEED points of a part-2 list that continues a carried streak.
int32_t SpeedPoints(const HoopShotPlanner& p, const std::vector<ClassCombo>& list, int32_t carried) {
  int32_t streak = carried, sum = 0;
  for (ClassCombo c : list) {
    if (c == ClassCombo::FAIL) {
      streak = 0;
      continue;
    }
    // The table is indexed by the baskets made before this one: a streak carried at 18 reads entry
    // 18 first, and the first basket after a miss reads entry 0.
    sum += p.newTabOnlyScore[streak++];
  }
  return sum;
}

// A zero length means that the list is not checked in that row. Targets 357 and 358 sit on either
// side of the switch to the upper path, which keeps the streak and shortens the waits.
TEST(HoopShotPlanner, ListLengthsAndPathsAroundTheThresholds) {
  struct Row {
    int32_t target;
    size_t part1, part2;
    bool upper;
  } rows[] = {{137, 17, 0, false}, {357, 0, 39, false}, {358, 18, 35, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.target);
    HoopShotPlanner p;
    p.RequiredScore = r.target;
    p.PlanFromRequiredScore();
    if (r.part1) {
      EXPECT_EQ(p.cCombo.size(), r.part1);
    }
    if (r.part2) {
      EXPECT_EQ(p.cComboDouble.size(), r.part2);
    }
    EXPECT_EQ(!p.hasToResetBetweenPart, r.upper);
    EXPECT_FLOAT_EQ(p.maxWaiting, r.upper ? 0.13f : 2.5f);
    EXPECT_FLOAT_EQ(p.minWaiting, r.upper ? 0.0f : 0.5f);
  }
}

TEST(HoopShotPlanner, UpperPathPart2PaysItsShareExactly) {
  for (int32_t target : {358, 359, 500, 1001}) {
    SCOPED_TRACE(target);
    HoopShotPlanner p;
    p.RequiredScore = target;
    p.PlanFromRequiredScore();
    // The part 1 share follows the target's parity, so part 2 is left with an even number: 358 -
    // 74 = 284 and 359 - 61 = 298.
    EXPECT_EQ(p.simpleScore, target % 2 == 0 ? 74 : 61);
    EXPECT_EQ(SpeedPoints(p, p.cComboDouble, p.maxIndexDuringP1), p.doubleScore);
  }
}

// Huge targets are capped in RequiredScore itself, which keeps the lists short; negative ones must
// also end in a small plan.
TEST(HoopShotPlanner, AnyHostTargetIsPlannedInBoundedWork) {
  for (int32_t target : {INT_MAX, 1'000'000, HoopShotPlanner::kMaxRequiredScore + 1, INT_MIN, -12345}) {
    SCOPED_TRACE(target);
    HoopShotPlanner p;
    p.RequiredScore = target;
    p.PlanFromRequiredScore();
    EXPECT_LE(p.RequiredScore, HoopShotPlanner::kMaxRequiredScore);
    EXPECT_LT(p.cCombo.size() + p.cComboDouble.size(), 5000u);
  }
  HoopShotPlanner p;
  p.RequiredScore = INT_MAX;
  p.PlanFromRequiredScore();
  // The capped target gets the 61-point part 1, and part 2 must pay all the rest.
  EXPECT_EQ(SpeedPoints(p, p.cComboDouble, p.maxIndexDuringP1), HoopShotPlanner::kMaxRequiredScore - 61);
}

TEST(HoopShotPlanner, FillingWithMissesFollowsItsRotation) {
  std::vector<ClassCombo> list;
  for (char ch : std::string("NNFNNFNNFNNFN"))
    list.push_back(ch == 'F' ? ClassCombo::FAIL : ClassCombo::NULL_);
  // Thirteen entries need three misses to reach 16: one goes to the front, one beside the first
  // existing miss and one to the end.
  HoopShotPlanner::AddFailShoot(list, 16);
  EXPECT_EQ(PlanText(list), "FNNFFNNFNNFNNFNF");
  std::vector<ClassCombo> full(20, ClassCombo::NULL_);
  // A list already longer than the wanted length is neither filled nor cut.
  HoopShotPlanner::AddFailShoot(full, 16);
  EXPECT_EQ(full.size(), 20u);
}

TEST(HoopShotPlanner, LogsTheSplit) {
  std::vector<std::string> lines;
  HoopShotPlanner p;
  p.logLine = [&](std::string_view s) { lines.emplace_back(s); };
  p.RequiredScore = 165;
  p.PlanFromRequiredScore();
  ASSERT_GE(lines.size(), 3u);
  // A first part of 46 would leave 119, an odd rest; the logged simple score of 47 leaves 118.
  EXPECT_EQ(lines[0], "Hypothetic First part 46");
  EXPECT_EQ(lines[1], "HypotecticSimpleScore => 47");
  EXPECT_EQ(lines[2], "* A *");
  EXPECT_EQ(lines.back(), "* C *");
}

}  // namespace
