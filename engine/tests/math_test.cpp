/*
 * Tests the quaternion and scalar helpers, exactly where the result is exact and within a
 * tolerance elsewhere. The quaternion cases pin down which way positive angles turn. The Mathf
 * cases cover rounding, wrapping, smoothing, saturation and noise.
 */
#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

using namespace engine;

namespace {

TEST(Quaternion, EulerRoundTripsAndRotatesLeftHanded) {
  const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 100, 200}};
  for (Vector3 e : cases) {
    Quaternion q = Quaternion::Euler(e);
    // Compares rotations, not angles: different Euler angles can describe one rotation, so
    // eulerAngles may return other numbers than went in.
    EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << e.x << " " << e.y << " " << e.z;
  }
  // Positive y turns forward towards right.
  EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  // A zero vector has no direction to look in, so the result falls back to no rotation.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right());
}

TEST(Mathf, ScalarHelpers) {
  EXPECT_EQ(Mathf::Round(2.5f), 2.0f);  // half to even
  EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
  // 3e10 does not fit an int, and a plain cast would be undefined, so the result stops at the
  // limit.
  EXPECT_EQ(Mathf::TruncToInt(3e10), INT32_MAX);
  EXPECT_EQ(Mathf::TruncToInt(-2.7), -2);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  // A full step from 9 would reach 12, so it stops at the target.
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
  // 4 runs up to 3 and then 1 back down, giving 2.
  EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  // The short way from 350 to 10 passes through 360, so the result is 20 and not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  // SmoothDamp keeps its velocity here between calls, so it must outlive each step. 200 steps of
  // 1/60 second make about 3.3 seconds, many times the 0.2 second smoothing time.
  float v = 0;
  float x = 0;
  for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 1, v, 0.2f, Mathf::Infinity, 1.0f / 60);
  EXPECT_NEAR(x, 1, 1e-3);
}

TEST(Mathf, IntegerConversionsAndSumsSaturate) {
  EXPECT_EQ(Mathf::RoundToInt(1e10f), INT32_MAX);
  EXPECT_EQ(Mathf::RoundToInt(-1e10f), INT32_MIN);
  // Not a number has no nearest integer, and the conversion gives 0.
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
  // The true sum is 4 past the largest int, so it stops at the limit instead of overflowing.
  EXPECT_EQ(Mathf::AddSaturated(INT32_MAX - 1, 5), INT32_MAX);
  EXPECT_EQ(Mathf::AddSaturated(INT32_MIN + 1, -5), INT32_MIN);
  EXPECT_EQ(Mathf::AddSaturated(40, -2), 38);
}

TEST(Mathf, PerlinStaysInUnitRangeAndIsSmooth) {
  for (float y = -3; y < 3; y += 0.37f)
    for (float x = -3; x < 3; x += 0.41f) {
      float n = Mathf::PerlinNoise(x, y);
      EXPECT_GE(n, 0.0f);
      EXPECT_LE(n, 1.0f);
      // A shift of 0.001 may change the value by at most 0.01, so a jump between neighbouring
      // points would fail.
      EXPECT_NEAR(n, Mathf::PerlinNoise(x + 0.001f, y), 0.01f);
    }
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(1, 1), 0.5f);  // lattice points sit at the middle
}

}  // namespace
