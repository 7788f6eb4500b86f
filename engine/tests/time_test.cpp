/*
 * Checks fixed stepping, the clocks, ISO 8601 text and the random generator. The stepping tests
 * count FixedUpdate calls over a known number of 1/60 s frames and compare them with the scaled
 * time divided by the fixed step.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"

using namespace engine;

namespace {

struct FixedCounter : Behaviour {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

TEST(FixedSteps, FollowScaledTimeTable) {
  struct Case {
    float timeScale;
    float fixedDt;
    int frames;
    int expectSteps;
  };
  // Headless frames are 1/60 s; the counter starts in frame 1, so frames - 1 frames of steps count.
  const Case cases[] = {
      {1.0f, 0.02f, 61, 50},        // 1 s of play at 50 steps per second
      {0.5f, 0.02f, 61, 25},        // half speed
      {0.0f, 0.02f, 61, 0},         // stopped
      {2.0f, 1.0f / 60, 61, 120},   // two steps per frame
      {10.0f, 1.0f / 60, 61, 600},  // within the catch-up cap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " dt " << c.fixedDt);
    Runtime rt;
    rt.time.SetFixedDeltaTime(c.fixedDt);
    auto& counter = GameObject::Create("c").AddComponent<FixedCounter>();
    rt.Tick();  // starts the counter
    rt.time.SetTimeScale(c.timeScale);
    // Drops steps made in the starting frame at scale 1, leaving 60 frames: at scale 10 with a
    // 1/60 s step that is 10 steps per frame, 600 in all.
    counter.steps = 0;
    rt.RunFrames(c.frames - 1);
    EXPECT_EQ(counter.steps, c.expectSteps);
  }
}

TEST(FixedSteps, CatchUpPerFrameIsBounded) {
  Runtime rt;
  rt.time.SetFixedDeltaTime(0.001f);
  auto& counter = GameObject::Create("c").AddComponent<FixedCounter>();
  rt.Tick();
  counter.steps = 0;
  rt.time.SetTimeScale(100.0f);
  // One frame at scale 100 is about 1.67 s of play, or some 1,667 steps of 0.001 s, far above the
  // bound of 64.
  rt.Tick();
  EXPECT_LE(counter.steps, 64);
  EXPECT_GT(counter.steps, 0);
}

TEST(Time, NegativeScaleIsRejectedAndClocksAdvanceWithTheStep) {
  Runtime rt;
  int64_t ticks = rt.clock.UtcTicks();
  rt.time.SetTimeScale(-1.0f);
  // The rejected value leaves the old scale of 1 in place.
  EXPECT_EQ(rt.time.TimeScale(), 1.0f);
  // Set before the first tick, so scaled time stays at exactly 0 while real time, frames and the
  // wall clock move on.
  rt.time.SetTimeScale(0.0f);
  rt.RunFrames(60);
  EXPECT_EQ(rt.time.Now(), 0.0f);
  EXPECT_NEAR(rt.time.RealtimeSinceStartup(), 1.0, 1e-9);
  EXPECT_EQ(rt.time.FrameCount(), 60);
  // 60 frames are one second, which is 10,000,000 ticks of 100 ns.
  EXPECT_EQ(rt.clock.UtcTicks() - ticks, 10'000'000);
}

TEST(WallClock, FormatsSevenFractionDigitsAndParsesBack) {
  auto t = WallClock::ParseIso8601("2026-12-27T13:14:15.1234567Z");
  ASSERT_TRUE(t);
  EXPECT_EQ(WallClock::FormatIso8601(*t), "2026-12-27T13:14:15.1234567Z");
  // Text without a zone is read as UTC, a missing fraction becomes seven zeros, and 2000 is a leap
  // year.
  EXPECT_EQ(WallClock::FormatIso8601(*WallClock::ParseIso8601("2000-02-29T00:00:00")), "2000-02-29T00:00:00.0000000Z");
  EXPECT_FALSE(WallClock::ParseIso8601("2026-13-01T00:00:00Z"));
  EXPECT_FALSE(WallClock::ParseIso8601("yesterday"));
}

TEST(Random, SameSeedSameDrawsAndRangeConventions) {
  Random a(7), b(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
  Random r(3);
  bool sawLow = false;
  // Integer draws exclude the upper bound, so only 2, 3 and 4 can come up; 2,000 draws make
  // missing the 2 practically impossible.
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(2, 5);
    EXPECT_GE(v, 2);
    EXPECT_LT(v, 5);
    sawLow |= v == 2;
    float f = r.Range(1.0f, -1.0f);  // reversed bounds are fine
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    EXPECT_LE(r.InsideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
  }
  EXPECT_TRUE(sawLow);
  // Equal bounds give that bound, although the half-open range is empty.
  EXPECT_EQ(r.Range(5, 5), 5);
}

}  // namespace
