/*
 * Checks two rules that need no match: how the stopwatch writes a time, and how the opponent's
 * score gain follows from a random draw. The gain tests fill the opponent's waves by hand, first
 * feeding in fixed draws and then sampling real ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "games/arena_shooter/qex_opponent_score_controller.h"
#include "games/arena_shooter/qex_stopwatch_ui.h"

namespace {

struct ClockCase {
  int seconds;
  const char* text;
};

TEST(ArenaClock, ShowsMinutesAndSecondsAndHoursFromTheFirstHour) {
  const ClockCase cases[] = {{0, "00:00"},      {9, "00:09"},         {75, "01:15"},         {3599, "59:59"},
                             {3600, "01:00:00"}, {3725, "01:02:05"}, {36000 + 61, "10:01:01"}, {360000, "100:00:00"}};
  // One string serves all cases, so FormatClock must replace the old text, not add to it.
  std::string text;
  for (const ClockCase& c : cases) {
    QEX_StopwatchUI::FormatClock(text, c.seconds);
    EXPECT_EQ(text, c.text) << c.seconds << " s";
  }
}

struct ChanceCase {
  float draw;
  int32_t gain;
};

class OpponentGains : public ::testing::Test {
 protected:
  // Declared before the opponent because members are built in order and creating an object needs
  // the runtime.
  engine::Runtime rt;
  QEX_OpponentScoreController& opponent =
      engine::GameObject::Create("Opponent").AddComponent<QEX_OpponentScoreController>();
  // The entries pair a gain with its chance.
  OpponentWave ladder{{1, 2}, {{10, 0}, {15, 0.5f}, {20, 0.8f}}};
};

TEST_F(OpponentGains, TheHighestChanceADrawExceedsDecides) {
  opponent.opponentKilll = {ladder, ladder};
  // A draw equal to a chance does not take it; one that exceeds none takes the last entry.
  const ChanceCase cases[] = {{0, 20}, {0.3f, 10}, {0.5f, 10}, {0.6f, 15}, {0.8f, 15}, {0.81f, 20}, {1, 20}};
  for (const ChanceCase& c : cases) EXPECT_EQ(opponent.ChancedScoreFor(c.draw), c.gain) << "draw " << c.draw;
}

TEST_F(OpponentGains, WithOneWaveEveryGainIsTheLastEntrys) {
  opponent.opponentKilll = {ladder};
  for (float draw : {0.0f, 0.3f, 0.6f, 1.0f}) EXPECT_EQ(opponent.ChancedScoreFor(draw), 20) << "draw " << draw;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(opponent.GetChancedScore(), 20);
}

TEST_F(OpponentGains, DrawnGainsComeFromTheLadder) {
  opponent.opponentKilll = {ladder, ladder};
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 300; ++i) {
    const int32_t gain = opponent.GetChancedScore();
    ASSERT_TRUE(gain == 10 || gain == 15 || gain == 20) << gain;
    ++seen[gain == 10 ? 0 : (gain == 15 ? 1 : 2)];
  }
  // Half the draws are at or under 0.5, three in ten between 0.5 and 0.8.
  EXPECT_NEAR(seen[0] / 300.0, 0.5, 0.08);
  EXPECT_NEAR(seen[1] / 300.0, 0.3, 0.08);
}

}  // namespace
