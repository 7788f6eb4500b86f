#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/path/bezier_curve.h"
#include "engine/path/bezier_path.h"

namespace engine {
namespace {

// Control points bunched at the start: the curve's own parameter crawls there and races at the end.
BezierCurve Lopsided() { return BezierCurve({{0, 0, 0}, {0, 0, 0.1f}, {0, 0, 0.2f}, {0, 0, 10}}); }

// A quarter circle of radius 10 (the usual four-point approximation) followed by a straight 10 units.
BezierCurve ArcThenLine() {
  const float k = 0.5523f * 10;
  return BezierCurve({{0, 0, 0}, {0, 0, k}, {10 - k, 0, 10}, {10, 0, 10}, {13, 0, 10}, {17, 0, 10}, {20, 0, 10}});
}

TEST(BezierCurve, EqualFractionsAreEqualStepsOfArc) {
  const BezierCurve line = Lopsided();
  EXPECT_NEAR(line.Length(), 10, 1e-3f);
  for (int k = 0; k <= 10; ++k) EXPECT_NEAR(line.PointAtFraction(k / 10.0f).z, k, 0.01f) << k;

  const BezierCurve path = ArcThenLine();
  const float quarter = 3.14159265f * 10 / 2;
  EXPECT_NEAR(path.Length(), quarter + 10, 0.05f);
  const int steps = 40;
  const float expected = path.Length() / steps;
  Vector3 previous = path.PointAtFraction(0);
  for (int k = 1; k <= steps; ++k) {
    const Vector3 p = path.PointAtFraction(static_cast<float>(k) / steps);
    EXPECT_NEAR(Vector3::Distance(previous, p), expected, expected * 0.01f) << k;
    previous = p;
  }
  // The arc ends, and the line begins, at its share of the length.
  EXPECT_NEAR(path.PointAtDistance(quarter).x, 10, 0.02f);
  EXPECT_NEAR(path.PointAtDistance(quarter).z, 10, 0.02f);
  EXPECT_NEAR(path.PointAtDistance(quarter + 5).x, 15, 0.01f);
}

TEST(BezierCurve, FractionsOutsideTheRangeAndBadPointCountsAreSafe) {
  const BezierCurve line = Lopsided();
  EXPECT_EQ(line.PointAtFraction(-1), Vector3(0, 0, 0));
  EXPECT_EQ(line.PointAtFraction(2), Vector3(0, 0, 10));
  EXPECT_EQ(line.PointAtFraction(std::numeric_limits<float>::quiet_NaN()), Vector3(0, 0, 0));
  EXPECT_EQ(line.PointAtDistance(1e30f), Vector3(0, 0, 10));

  struct Case {
    std::vector<Vector3> points;
    Vector3 stays;
  };
  const Case cases[] = {{{}, {0, 0, 0}}, {{{1, 2, 3}}, {1, 2, 3}}, {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {1, 0, 0}},
                        {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}, {1, 0, 0}}};
  for (const Case& c : cases) {
    const BezierCurve bad(c.points);
    EXPECT_FALSE(bad.Valid());
    EXPECT_EQ(bad.Length(), 0);
    EXPECT_EQ(bad.PointAtFraction(0.5f), c.stays);
    EXPECT_EQ(bad.RotationAtFraction(0.5f), Quaternion::identity());
  }
}

TEST(BezierCurve, RotationFacesTheDirectionOfTravel) {
  const BezierCurve path = ArcThenLine();
  // Starts along +z, ends along +x, even where a control point sits on its anchor.
  EXPECT_TRUE(path.RotationAtFraction(0) * Vector3::forward() == Vector3(0, 0, 1));
  EXPECT_TRUE(path.RotationAtFraction(1) * Vector3::forward() == Vector3(1, 0, 0));
  const BezierCurve pinched({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 0}});
  EXPECT_TRUE(pinched.DirectionAtFraction(0) == Vector3(1, 0, 0));
  EXPECT_TRUE(pinched.DirectionAtFraction(1) == Vector3(1, 0, 0));
}

TEST(BezierPath, FollowsItsObject) {
  Runtime rt;
  GameObject& obj = GameObject::Create("Lane");
  auto& path = obj.AddComponent<BezierPath>();
  path.SetControlPoints({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
  obj.transform.SetPosition({2, 0, 100});
  obj.transform.SetRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_NEAR(path.Length(), 30, 1e-3f);
  EXPECT_TRUE(path.GetPointAtFraction(0.5f) == Vector3(17, 0, 100)) << path.GetPointAtFraction(0.5f).x;
  EXPECT_TRUE(path.GetRotationAtFraction(0.5f) * Vector3::forward() == Vector3(1, 0, 0));
  obj.transform.SetLocalScale({2, 2, 2});
  EXPECT_NEAR(path.Length(), 60, 1e-3f);
  EXPECT_TRUE(path.GetPointAtDistance(30) == Vector3(32, 0, 100));
  // Point and rotation together agree with the two asked apart.
  Vector3 point;
  Quaternion rotation;
  path.GetPoseAtFraction(0.25f, point, rotation);
  EXPECT_TRUE(point == path.GetPointAtFraction(0.25f));
  EXPECT_EQ(rotation, path.GetRotationAtFraction(0.25f));
  // A path without a direction faces as its object does.
  path.SetControlPoints({{1, 1, 1}});
  EXPECT_EQ(path.GetRotationAtFraction(0.3f), obj.transform.Rotation());
}

}  // namespace
}  // namespace engine
