#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "games/hoop/hoop_ballistics.h"
#include "games/hoop/hoop_pay_table.h"

namespace {

TEST(HoopPayTable, StreakPaysByLevelAndPhase) {
  // cSerie after the basket -> NORMAL and SPEED pay, replaying the streak's levels.
  struct Row {
    int serie, normal, speed;
  } rows[] = {{1, 1, 2}, {2, 1, 2}, {3, 2, 4}, {4, 2, 4}, {5, 3, 6}, {9, 3, 6}, {10, 5, 8},
              {14, 5, 8}, {15, 7, 10}, {19, 7, 10}, {20, 10, 12}, {21, 10, 12}, {40, 10, 12}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.serie);
    EnumCombo level = EnumCombo::LEVEL_0;
    for (int s = 1; s <= r.serie; ++s)
      if (LevelUpAtSerie(s) != EnumCombo::LEVEL_0) level = LevelUpAtSerie(s);
    EXPECT_EQ(HoopPay(level, false), r.normal);
    EXPECT_EQ(HoopPay(level, true), r.speed);
  }
  EXPECT_EQ(NextComboLevel(4, EnumCombo::LEVEL_1), EnumCombo::LEVEL_2);
  EXPECT_EQ(NextComboLevel(5, EnumCombo::LEVEL_2), EnumCombo::LEVEL_2);
  EXPECT_EQ(NextComboLevel(0, EnumCombo::LEVEL_0), EnumCombo::LEVEL_0);
}

TEST(HoopPayTable, PopupImages) {
  EXPECT_EQ(HoopPopupImage(EnumCombo::LEVEL_0, false), 11);
  EXPECT_EQ(HoopPopupImage(EnumCombo::LEVEL_0, true), 10);
  EXPECT_EQ(HoopPopupImage(EnumCombo::LEVEL_1, false), 0);
  EXPECT_EQ(HoopPopupImage(EnumCombo::LEVEL_5, false), 4);
  EXPECT_EQ(HoopPopupImage(EnumCombo::LEVEL_5, true), 9);
}

TEST(HoopBallistics, SpeedReachesTheAimOrIsRefused) {
  const float g = -9.81f;
  const float t = std::tan(60 * 3.14159265f / 180);
  const auto v = BallisticLaunchSpeed(4, 1.6f, t, g);
  ASSERT_TRUE(v.has_value());
  // The arc y = t x - g' x^2 / (2 v^2) passes through the aim point.
  const float y = t * 4 - 9.81f * 16 / (2 * *v * *v);
  EXPECT_NEAR(y, 1.6f, 1e-3f);
  // A launch line not steeper than the line to the aim has no real speed; nor has no distance or bad numbers.
  EXPECT_FALSE(BallisticLaunchSpeed(4, 3, 0.5f, g).has_value());
  EXPECT_FALSE(BallisticLaunchSpeed(4, 2, 0.5f, g).has_value());
  EXPECT_FALSE(BallisticLaunchSpeed(0, 1, t, g).has_value());
  EXPECT_FALSE(BallisticLaunchSpeed(4, std::numeric_limits<float>::quiet_NaN(), t, g).has_value());
  EXPECT_FALSE(BallisticLaunchSpeed(4, 1, std::numeric_limits<float>::infinity(), g).has_value());
}

}  // namespace
