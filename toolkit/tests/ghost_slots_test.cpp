/*
 * Checks a refill that makes one pass over the slots, adds up to two points to each positive one,
 * returns what is left and counts what it added.
 */
#include "toolkit/ghost_slots.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(GhostSlots, PositiveSlotsGrowByTwoThenOneForALastPointAndTheRestIsReturned) {
  struct Row {
    std::vector<int32_t> slots;
    int32_t rest;
    std::vector<int32_t> after;
    int32_t left;
    int32_t added;
  };
  // In the first row, 3 takes two points and becomes 5, and the last point turns 5 into 6.
  for (const Row& row : {Row{{0, 3, -1, 5}, 3, {0, 5, -1, 6}, 0, 3},  // the last point adds one
                         Row{{1, 0, 2}, 9, {3, 0, 4}, 5, 4},           // one pass only
                         Row{{0, -2}, 4, {0, -2}, 4, 0},               // no positive slot
                         Row{{INT32_MAX}, 2, {INT32_MAX}, 0, 2}}) {     // a slot saturates
    std::vector<int32_t> slots = row.slots;
    int32_t planned = 0;
    // At INT32_MAX the slot cannot grow, yet both points count as added and none is returned.
    EXPECT_EQ(RefillPositiveSlots(slots, row.rest, planned), row.left);
    EXPECT_EQ(slots, row.after);
    EXPECT_EQ(planned, row.added);
  }
}

}  // namespace
