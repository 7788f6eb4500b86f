/*
 * Checks the leap first as plain geometry through JumpArc::At, then as a running tween whose
 * position is read back after frames. The running tests share a fixture with its own Runtime, and
 * the clock moves only when a test ticks it.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/curve/animation_curve.h"
#include "engine/tween/jump_arc.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

// Within one hop the height is base + height * 4f(1 - f): at 0.25 that is 1 + 4 * 0.25 * 0.75 =
// 1.75. With two jumps, 0.25 is the middle of the first hop, hence its top of 2.
TEST(JumpArcTest, PointsAlongTheLeap) {
  struct Case {
    int jumps;
    float progress;
    Vector3 want;
  } cases[] = {
      {1, 0, {-2, 1, 0}},       {1, 0.25f, {-1, 1.75f, 0}}, {1, 0.5f, {0, 2, 0}}, {1, 1, {2, 1, 0}},
      {2, 0.25f, {-1, 2, 0}},   {2, 0.5f, {0, 1, 0}},       {0, 0.5f, {0, 2, 0}},  // no jumps count as one
      {1, -0.5f, {-4, 1, 0}},   {1, 1.5f, {4, 1, 0}},       // past the ends: on the ground line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jumps << " jumps at " << c.progress);
    const Vector3 p = JumpArc{{-2, 1, 0}, {2, 1, 0}, 1, c.jumps}.At(c.progress);
    EXPECT_NEAR(p.x, c.want.x, 1e-5);
    EXPECT_NEAR(p.y, c.want.y, 1e-5);
  }
}

struct JumpTweenTest : ::testing::Test {
  Runtime rt;
  GameObject& obj = GameObject::Create("leaper");
  Transform& t = obj.transform;
};

// A curve that starts slowly: half the leap is done only at 70 % of its time.
AnimationCurve SlowStart() { return AnimationCurve({{0, 0, 0, 0}, {0.7f, 0.5f}, {1, 1, 0, 0}}); }

TEST_F(JumpTweenTest, ACurveSetsThePaceAlongTheArcNotItsShape) {
  t.SetPosition({-2, 0, 0});
  Tweens::Jump(t, {2, 0, 0}, 1.5f, 1, 1).SetEase(SlowStart());
  float peakAt = -1, peak = -1;
  for (int frame = 1; frame <= 60; ++frame) {
    rt.Tick();
    const Vector3 p = t.Position();
    // Progress is recovered from x, which runs from -2 to 2, so the height can be checked whatever
    // the curve did to the timing.
    const float f = (p.x + 2) / 4;
    ASSERT_NEAR(p.y, 1.5f * 4 * f * (1 - f), 1e-4) << "frame " << frame;
    if (p.y > peak) peak = p.y, peakAt = static_cast<float>(frame) / 60;
  }
  EXPECT_NEAR(peak, 1.5f, 0.01f);
  // The curve reaches 0.5 at 0.7 s, so the top falls near frame 42, not frame 30.
  EXPECT_NEAR(peakAt, 0.7f, 0.02f);
  EXPECT_EQ(t.Position(), Vector3(2, 0, 0));
}

TEST_F(JumpTweenTest, TheLeapEndsOnItsScaledTimeAndAKilledOneStaysWhereItWas) {
  rt.time.SetTimeScale(2);
  int completes = 0;
  Tweens::Jump(t, {4, 0, 0}, 1, 1, 0.5f).SetEase(AnimationCurve::Default()).OnComplete([&] { ++completes; });
  // At scale 2, 14 frames give 28/60 = 0.467 s of the 0.5 s leap; the 15th completes it.
  rt.RunFrames(14);
  EXPECT_EQ(completes, 0);
  rt.RunFrames(1);  // 0.25 s of real time
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(t.Position(), Vector3(4, 0, 0));

  Tween back = Tweens::Jump(t, {0, 0, 0}, 1, 1, 0.5f).OnComplete([&] { ++completes; });
  rt.RunFrames(7);
  const Vector3 midAir = t.Position();
  EXPECT_GT(midAir.y, 0.5f);
  EXPECT_EQ(Tweens::Kill(t), 1);
  rt.RunFrames(30);
  EXPECT_FALSE(back.IsActive());
  EXPECT_EQ(t.Position(), midAir);
  EXPECT_EQ(completes, 1);
}

}  // namespace
