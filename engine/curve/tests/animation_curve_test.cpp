/*
 * Checks curve evaluation, key editing and wrap modes, and gradient blending, against values
 * worked out by hand. Each test builds its own curves or gradients, so the tests share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/curve/animation_curve.h"
#include "engine/curve/gradient.h"

using namespace engine;

namespace {

TEST(AnimationCurveTest, PassesThroughItsKeysAndHoldsTheEnds) {
  // Two-number keys have zero tangents. The times cover each key, both outsides, and a point
  // barely past the last key.
  AnimationCurve c{{0, 1}, {1, 3}, {2, -1}};
  struct Case {
    float t, v;
  } cases[] = {{-5, 1}, {0, 1}, {1, 3}, {2, -1}, {2.0001f, -1}, {100, -1}};
  for (auto& k : cases) EXPECT_FLOAT_EQ(c.Evaluate(k.t), k.v) << k.t;
  EXPECT_EQ(c.Length(), 3);
  EXPECT_FLOAT_EQ(c.LastKeyTime(), 2);
}

TEST(AnimationCurveTest, HermiteSegmentsFollowTheTangents) {
  // Zero tangents: the smoothstep shape.
  AnimationCurve flat{{0, 0, 0, 0}, {1, 1, 0, 0}};
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
  // 3 * 0.0625 - 2 * 0.015625 = 0.15625, where a straight line would give 0.25.
  EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6);
  // Slope-1 tangents on a slope-1 segment: a straight line.
  AnimationCurve line{{0, 0, 1, 1}, {2, 2, 1, 1}};
  EXPECT_NEAR(line.Evaluate(0.5f), 0.5f, 1e-6);
  // A rising out-tangent on a flat segment bulges upwards: h10 * dt * m at t = 0.5 is 0.125 * 2 * 4.
  AnimationCurve bulge{{0, 0, 0, 4}, {2, 0, 0, 0}};
  EXPECT_NEAR(bulge.Evaluate(1), 1, 1e-6);
  // An infinite tangent holds the earlier key's value.
  AnimationCurve step{{0, 2, 0, std::numeric_limits<float>::infinity()}, {1, 5}};
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 2);
  // The step ends exactly at the next key's time.
  EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, PresetsAndEdgeCases) {
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 1, 1, 0);
  EXPECT_FLOAT_EQ(ease.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // The curve is at 0.972 here; a straight line would already be down to 0.9.
  EXPECT_GT(ease.Evaluate(0.1f), 0.95f);  // slow start
  AnimationCurve lin = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_NEAR(lin.Evaluate(1.5f), 12.5f, 1e-5);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
  EXPECT_FLOAT_EQ((AnimationCurve{{4, 7}}.Evaluate(-1)), 7);
  // Equal start and end times collapse to one key.
  EXPECT_EQ(AnimationCurve::EaseInOut(1, 2, 1, 5).Length(), 1);
  EXPECT_FLOAT_EQ(AnimationCurve::Default().Evaluate(1), 1);
}

TEST(AnimationCurveTest, KeysStaySortedAndUnique) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(2, 20), 0);
  // Index 0 again: the new key goes in front of the one at time 2.
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(1, 10), 1);
  EXPECT_EQ(c.AddKey(1, 99), -1);
  // Times 0, 1, 2 become 1, 2, 3, so the moved key ends at index 2 and the key at time 1 comes
  // first.
  EXPECT_EQ(c.MoveKey(0, Keyframe(3, 30)), 2);
  EXPECT_FLOAT_EQ(c[0].time, 1);
  c.RemoveKey(0);
  EXPECT_EQ(c.Length(), 2);
  AnimationCurve unsorted{{1, 1}, {0, 0}};
  EXPECT_FLOAT_EQ(unsorted[0].time, 0);
}

TEST(AnimationCurveTest, WrapModesRepeatOutsideTheKeys) {
  AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
  c.postWrapMode = WrapMode::Loop;
  EXPECT_NEAR(c.Evaluate(1.25f), 0.25f, 1e-5);
  c.postWrapMode = WrapMode::PingPong;
  // A quarter past the end, PingPong runs back from 1 to 0.75, where Loop restarted at 0.
  EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5);
}

TEST(GradientTest, BlendsColourAndAlphaKeys) {
  Gradient g({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0, 1}});
  Color mid = g.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
  // Before the first keys both lists hold their first value, so alpha is 1 here too.
  EXPECT_EQ(g.Evaluate(-1), Color::red());
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::white());
}

}  // namespace
