/*
 * Checks the easing formulas directly, with no Runtime: the ends of each shape, some values worked
 * out by hand, and the shapes that leave the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

using namespace engine;

namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
  // Walks the enum by number, so a shape added after InOutBounce is not covered until this bound
  // moves.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5) << e;
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5) << e;
  }
}

TEST(EaseTest, KnownMidpointsAndOvershoots) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutSine, 1.0f / 3, 0.5f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutCubic, 0.5f, 0.5f},
  };
  // Prints the enum's number on failure, as the cases have no names.
  for (const auto& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease);
  // Back overshoots past the end, elastic swings past it, in-back dips below the start.
  float maxBack = 0, maxElastic = 0, minInBack = 0;
  // Samples only the inside of the range, since the ends are fixed at 0 and 1.
  for (int i = 1; i < 100; ++i) {
    float t = i / 100.0f;
    maxBack = std::max(maxBack, Easing::Evaluate(Ease::OutBack, t));
    maxElastic = std::max(maxElastic, Easing::Evaluate(Ease::OutElastic, t));
    minInBack = std::min(minInBack, Easing::Evaluate(Ease::InBack, t));
  }
  EXPECT_GT(maxBack, 1.05f);
  EXPECT_GT(maxElastic, 1.05f);
  EXPECT_LT(minInBack, -0.05f);
  // A larger overshoot must reach further: 3 gives 1.25 at the midpoint, against about 1.088 by
  // default.
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.5f, 3), Easing::Evaluate(Ease::OutBack, 0.5f));
}

}  // namespace
