/*
 * Fixes the exact texts of a match end, both the host's and the log's: the score, then 1 or 0 for
 * a used power.
 */
#include "bridge/end_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(EndText, CarriesScoreAndPowerFlag) {
  struct Case {
    int32_t score;
    bool power;
    const char* text;
    const char* log;
  };
  // The last row shows that the largest score prints in full.
  const Case cases[] = {
      {12, true, "end|12|1", "* End From Vessa Score:12 end|12|1 *"},
      {0, false, "end|0|0", "* End From Vessa Score:0 end|0|0 *"},
      {INT32_MAX, false, "end|2147483647|0", "* End From Vessa Score:2147483647 end|2147483647|0 *"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndText(c.score, c.power), c.text);
    EXPECT_EQ(EndLogLine(c.score, c.power), c.log);
  }
}

// These forms leave out the power flag, so 36 gives end|36.
TEST(EndText, ScoreOnlyForms) {
  EXPECT_EQ(EndTextScoreOnly(36), "end|36");
  EXPECT_EQ(EndLogLineScoreOnly(36), "* End From Vessa Score:36 *");
}

}  // namespace
