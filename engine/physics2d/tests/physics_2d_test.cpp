/*
 * Runs small 2D scenes through the engine and checks where bodies end up, which contact callbacks
 * arrive and what the spatial queries return. Tests build objects with the fixture's helpers,
 * advance time through the Runtime, and then read positions or the text lines that ContactLog2D
 * components append to the shared log. Take empties that log, so a test can split its run into
 * phases and judge each one alone. The determinism test stands outside the fixture because it has
 * to build a Runtime of its own for each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/platform_effector_2d.h"
#include "engine/physics2d/polygon_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/tests/contact_log_2d.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Each test gets a new Runtime and an empty log. The helpers create objects in the current
// Runtime, and listeners are given a reference to the log, which stays the same vector through
// every Take.
struct Physics2DTest : ::testing::Test {
  Runtime rt;
  Lines log;
  Physics2DTest() { rt.time.SetFixedDeltaTime(1.0f / 60.0f); }

  // With the defaults the top surface lies at y = 0 + 1 / 2 = 0.5, so a ball of radius 0.5 rests
  // with its centre at y = 1.
  GameObject& Ground(Vector2 at = {0, 0}, Vector2 size = {20, 1}) {
    auto& g = GameObject::Create("ground");
    g.transform.SetPosition(at);
    g.AddComponent<BoxCollider2D>().SetSize(size);
    return g;
  }
  GameObject& Ball(const char* name, Vector2 at, float radius = 0.5f) {
    auto& b = GameObject::Create(name);
    b.transform.SetPosition(at);
    b.AddComponent<Rigidbody2D>();
    b.AddComponent<CircleCollider2D>().SetRadius(radius);
    return b;
  }
  // Hands over the lines so far and leaves the log empty but in place, so listeners holding a
  // reference go on writing to it.
  Lines Take() { return std::exchange(log, {}); }
  // Keeps the lines that contain the text anywhere, on a copy. "Enter" therefore matches both
  // TriggerEnter and CollisionEnter, while ":ball@" matches only lines where the ball is the other
  // side.
  static Lines With(Lines l, const std::string& part) {
    std::erase_if(l, [&](const std::string& s) { return s.find(part) == std::string::npos; });
    return l;
  }
};

TEST_F(Physics2DTest, DroppedBallBouncesToTheHeightItsBouncinessPredicts) {
  Ground();
  auto& ball = Ball("ball", {0, 5.5f});
  ball.GetComponent<CircleCollider2D>()->SetBounciness(0.8f);
  // Dropped from 5 above the surface: it comes back to about 0.8^2 * 5 = 3.2.
  float lowest = 1e9f, apex = -1e9f;
  // Stays true from the first upward velocity on. Without it the loop would take the start of the
  // fall, where the velocity is also not above zero, for the apex.
  bool bounced = false;
  for (int i = 0; i < 240; ++i) {
    rt.Tick();
    float h = ball.transform.Position().y - 1.0f;  // bottom of the ball above the surface
    float vy = ball.GetComponent<Rigidbody2D>()->Velocity().y;
    lowest = std::min(lowest, h);
    if (vy > 0) bounced = true;
    if (bounced && vy <= 0) {
      apex = h;
      break;
    }
  }
  ASSERT_TRUE(bounced);
  EXPECT_NEAR(apex, 3.2f, 0.25f);
  // The bottom of the ball may sink into the ground by less than 0.1 during the impact.
  EXPECT_GT(lowest, -0.1f);
}

TEST_F(Physics2DTest, TriggerReportsOneEnterAndOneExitForAPassEvenWhenResized) {
  auto& gate = GameObject::Create("gate");
  auto& box = gate.AddComponent<BoxCollider2D>();
  box.SetSize({1, 4});
  box.SetIsTrigger(true);
  gate.AddComponent<ContactLog2D>(log);
  auto& ball = Ball("ball", {-3, 0}, 0.25f);
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  rb.SetGravityScale(0);
  rb.SetVelocity({6, 0});
  // At 6 units a second, 60 steps of 1/60 carry the ball from x = -3 to about 3. It overlaps the
  // gate while its centre is within 0.5 + 0.25 = 0.75 of the middle, so the loop covers one whole
  // pass.
  for (int i = 0; i < 60; ++i) {
    rt.Tick();
    // Resized while the ball is inside: the overlap goes on, so no extra enter or exit.
    if (ball.transform.Position().x > -0.2f && ball.transform.Position().x < 0.2f) box.SetSize({1.2f, 4});
  }
  Lines got = Take();
  ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
  // A reverse search from position 0 can match only at the start, so this is a prefix test that
  // leaves the step number after the @ open.
  EXPECT_EQ(got[0].rfind("gate:TriggerEnter:ball@", 0), 0u);
  EXPECT_EQ(got[1].rfind("gate:TriggerExit:ball@", 0), 0u);

  // Switched off and on while the ball is away: the next pass is again one enter and one exit.
  box.SetEnabled(false);
  // This tick lets the world run with the box switched off. The ball is then near x = 3, well
  // clear of the gate.
  rt.Tick();
  box.SetEnabled(true);
  rb.SetVelocity({-6, 0});
  for (int i = 0; i < 60; ++i) rt.Tick();
  got = Take();
  ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
  EXPECT_NE(got[0].find("TriggerEnter"), std::string::npos);
  EXPECT_NE(got[1].find("TriggerExit"), std::string::npos);
}

TEST_F(Physics2DTest, ReenablingWhileOverlappingEntersAgainAndDisabledComponentsHearNothing) {
  auto& zone = GameObject::Create("zone");
  auto& box = zone.AddComponent<BoxCollider2D>();
  box.SetSize({4, 4});
  box.SetIsTrigger(true);
  auto& listener = zone.AddComponent<ContactLog2D>(log);
  auto& ball = Ball("ball", {0, 0}, 0.25f);
  ball.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  rt.RunFrames(3);
  // Three frames of overlap give a single enter, as the pair starts only once.
  EXPECT_EQ(With(Take(), "Enter").size(), 1u);
  box.SetEnabled(false);
  rt.RunFrames(2);
  box.SetEnabled(true);
  rt.RunFrames(2);
  // The filter looks at enter lines only, so the test does not settle whether switching the box
  // off writes an exit.
  EXPECT_EQ(With(Take(), "Enter").size(), 1u);
  // The ball is switched off and on below, which would start the pair anew, but the only listener
  // is disabled, so the whole log has to stay empty.
  listener.SetEnabled(false);
  ball.SetActive(false);
  ball.SetActive(true);
  rt.RunFrames(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(Physics2DTest, LandingRelativeVelocityPointsDownForThePlatformAndUpForTheFaller) {
  auto& ground = Ground();
  ground.AddComponent<ContactLog2D>(log);
  auto& ball = Ball("ball", {0, 2});
  auto& ballLog = ball.AddComponent<ContactLog2D>(log);
  auto& groundLog = *ground.GetComponent<ContactLog2D>();
  // Stops at the first tick that writes a line. Both sides share one log, so the count of 2 below
  // also requires both enters to come in that same tick.
  for (int i = 0; i < 60 && log.empty(); ++i) rt.Tick();
  ASSERT_EQ(With(Take(), "CollisionEnter").size(), 2u);
  // Taken before the solver stopped the fall.
  EXPECT_LT(groundLog.lastRelativeVelocity.y, -3.0f);
  // The ball falls 2 - 1 = 1 unit before it touches, which gives about sqrt(2 * 9.81 * 1) = 4.4,
  // clear of the bound of 3.
  EXPECT_GT(ballLog.lastRelativeVelocity.y, 3.0f);
  // The normal points toward the receiver, so the ball sees it pointing up and the ground sees the
  // same contact pointing down.
  EXPECT_NEAR(ballLog.lastNormal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(groundLog.lastNormal.y, -1.0f, 1e-3f);
}

TEST_F(Physics2DTest, OneWayPlatformIsPassedFromBelowAndLandedOnFromAbove) {
  auto& plat = GameObject::Create("platform");
  auto& edge = plat.AddComponent<EdgeCollider2D>();
  edge.SetPoints({{-2, 0}, {2, 0}});
  edge.SetUsedByEffector(true);
  plat.AddComponent<PlatformEffector2D>();
  plat.AddComponent<ContactLog2D>(log);
  auto& ball = Ball("ball", {0, -2}, 0.3f);
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  // From y = -2 a speed of 9 rises about 81 / (2 * 9.81) = 4.1 units, to roughly y = 2.1, so the
  // ball clears the edge at y = 0 with room to spare.
  rb.SetVelocity({0, 9});
  float top = -10;
  for (int i = 0; i < 240; ++i) {
    rt.Tick();
    top = std::max(top, ball.transform.Position().y);
  }
  EXPECT_GT(top, 1.0f);  // went through
  // Then fell back onto it and rests on top.
  EXPECT_NEAR(ball.transform.Position().y, 0.3f, 0.05f);
  Lines got = With(Take(), "CollisionEnter");
  // The single enter is the landing. The way up through the edge must not write one.
  ASSERT_EQ(got.size(), 1u) << ::testing::PrintToString(got);
}

TEST_F(Physics2DTest, ExcludedLayersNeverTouch) {
  Physics2D::IgnoreLayerCollision(8, 9);
  auto& ground = Ground();
  ground.layer = 9;
  ground.AddComponent<ContactLog2D>(log);
  auto& ball = Ball("ball", {0, 2});
  ball.layer = 8;
  auto& other = Ball("other", {5, 2});
  other.layer = 10;
  // In 1.5 seconds a free ball falls about 11 units, from y = 2 to about -9, so the bound of -5
  // tells falling through from landing at y = 1. The ball on layer 10 is the control that does
  // land.
  rt.RunFrames(90);
  EXPECT_LT(ball.transform.Position().y, -5.0f);
  EXPECT_NEAR(other.transform.Position().y, 1.0f, 0.05f);
  EXPECT_EQ(With(Take(), ":ball@").size(), 0u);
  // Asked in the opposite order to the call that set it, since the setting belongs to the pair.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
}

TEST_F(Physics2DTest, RayCastsRespectMasksAndTriggers) {
  auto& wall = GameObject::Create("wall");
  wall.transform.SetPosition(Vector3(5, 0, 0));
  wall.AddComponent<BoxCollider2D>().SetSize({1, 4});
  wall.layer = 3;
  auto& sensor = GameObject::Create("sensor");
  sensor.transform.SetPosition(Vector3(2, 0, 0));
  auto& sc = sensor.AddComponent<BoxCollider2D>();
  sc.SetSize({1, 4});
  sc.SetIsTrigger(true);
  auto& ignored = GameObject::Create("ignored");
  ignored.transform.SetPosition(Vector3(1, 0, 0));
  ignored.AddComponent<BoxCollider2D>().SetSize({0.5f, 4});
  ignored.layer = kIgnoreRaycastLayer;

  struct Case {
    int mask;
    QueryTriggerInteraction q;
    const char* first;
    float distance;
  };
  // The ray runs along x from the origin, so each distance is the centre minus half the width:
  // sensor 2 - 0.5 = 1.5, wall 5 - 0.5 = 4.5, ignored 1 - 0.25 = 0.75. The nearest box is seen
  // only when the mask includes its layer, and the last mask matches no object here.
  const Case cases[] = {
      {kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "sensor", 1.5f},
      {kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "wall", 4.5f},
      {1 << 3, QueryTriggerInteraction::Collide, "wall", 4.5f},
      {kAllLayers, QueryTriggerInteraction::Ignore, "ignored", 0.75f},
      {1 << 5, QueryTriggerInteraction::Collide, nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 1000, c.mask, c.q);
    if (!c.first) {
      EXPECT_FALSE(hit);
      // A miss leaves the point at its default value.
      EXPECT_EQ(hit.point, Vector2());
      continue;
    }
    ASSERT_TRUE(hit) << c.first;
    EXPECT_EQ(hit.collider->gameObject.name, c.first);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  }
  // All three boxes lie on the ray and the mask lets every layer through; the count includes the
  // sensor, which is a trigger.
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 1000, kAllLayers).size(), 3u);
  // Too short to reach the wall.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4.0f, 1 << 3));
  // The segment ends at x = 6, past the wall's near face at 4.5.
  EXPECT_TRUE(Physics2D::Linecast({0, 0}, {6, 0}, 1 << 3));
  // Starting inside: a hit at the origin, distance 0.
  RaycastHit2D inside = Physics2D::Raycast({5, 0}, {1, 0}, 10, 1 << 3);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside.distance, 0);
  EXPECT_EQ(inside.point, Vector2(5, 0));

  // This changes what UseGlobal means, so it comes after the table, whose first case expects the
  // sensor. The default cast now passes the sensor and, by its mask, the ignored box.
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject.name, "wall");
}

TEST_F(Physics2DTest, OverlapQueriesFindTheLowestIdAndFollowMovedTransforms) {
  auto& a = GameObject::Create("a");
  a.AddComponent<BoxCollider2D>().SetSize({2, 2});
  auto& b = GameObject::Create("b");
  auto& bc = b.AddComponent<CircleCollider2D>();
  bc.SetRadius(1);
  bc.SetIsTrigger(true);
  // The point is 0.71 from the origin, inside both the box and the circle of radius 1. The box
  // wins because its object was created first.
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), a.GetComponent<BoxCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0.5f}).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore),
            a.GetComponent<BoxCollider2D>());
  // Moved by code, not yet stepped: the query sees the new place.
  a.transform.SetPosition(Vector3(10, 0, 0));
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), &bc);
  // The box now spans x 9 to 11 and y -1 to 1, so this point near its corner is inside.
  EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0.9f}), a.GetComponent<BoxCollider2D>());
  // The circle reaches left to 11.4 - 0.5 = 10.9, just past the box's side at 11.
  EXPECT_EQ(Physics2D::OverlapCircle({11.4f, 0}, 0.5f), a.GetComponent<BoxCollider2D>());
  // The bottom edge is at 3 - 2.1 = 0.9, below the circle's top at 1. With height 1 in the next
  // check it is at 2.5 and touches nothing.
  EXPECT_EQ(Physics2D::OverlapBox({0, 3}, {1, 4.2f}, 0), &bc);
  EXPECT_EQ(Physics2D::OverlapBox({0, 3}, {1, 1}, 0), nullptr);
  // A concave polygon answers for its notch.
  auto& l = GameObject::Create("l");
  l.transform.SetPosition(Vector3(-10, 0, 0));
  l.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  // In the polygon's own space this is (0.5, 1.5), in the upright arm. The next point is (1.5,
  // 1.5), inside the bounding box but in the notch.
  EXPECT_NE(Physics2D::OverlapPoint({-9.5f, 1.5f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({-8.5f, 1.5f}), nullptr);
}

TEST_F(Physics2DTest, HandlerThatDestroysOrDeactivatesTheOtherDuringDispatchIsSafe) {
  auto& zone = GameObject::Create("zone");
  auto& box = zone.AddComponent<BoxCollider2D>();
  box.SetSize({4, 4});
  box.SetIsTrigger(true);
  auto& killer = zone.AddComponent<ContactLog2D>(log);
  // The two branches differ in timing: Destroy takes effect at the end of the frame, while
  // SetActive(false) acts at once, in the middle of the dispatch.
  killer.onEnter = [](Collider2D& other) {
    if (other.gameObject.name == "a") Destroy(other.gameObject);
    else other.gameObject.SetActive(false);
  };
  auto& a = Ball("a", {0, 0}, 0.25f);
  // Lets the test ask whether the object still exists without touching it after it has been
  // destroyed.
  Ref<GameObject> aRef(a);
  auto& b = Ball("b", {0.5f, 0}, 0.25f);
  a.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  b.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  a.AddComponent<ContactLog2D>(log);
  b.AddComponent<ContactLog2D>(log);
  rt.RunFrames(5);
  Lines got = Take();
  // The zone hears both; b, deactivated first, hears nothing; a, destroyed at the end of the frame, still hears
  // its own enter.
  EXPECT_EQ(With(got, "zone:TriggerEnter").size(), 2u) << ::testing::PrintToString(got);
  EXPECT_EQ(With(got, "b:").size(), 0u) << ::testing::PrintToString(got);
  // Neither destroying nor deactivating an object reports an exit to the partner that is left.
  EXPECT_EQ(With(got, "Exit").size(), 0u) << ::testing::PrintToString(got);
  EXPECT_FALSE(aRef);  // destroyed at the end of that frame
  b.SetActive(true);
  rt.RunFrames(2);
  // The hook is still set and deactivates b again on this enter, which keeps the count at one over
  // the two frames.
  EXPECT_EQ(With(Take(), "zone:TriggerEnter:b").size(), 1u);
}

// Plays one seeded scene in a Runtime of its own and returns the ground's log, stays included. For
// each ball the position is drawn before the velocity; another order of draws would give a
// different scene for the same seed.
Lines RunScenario(uint32_t seed) {
  Runtime rt(RuntimeConfig{seed});
  rt.time.SetFixedDeltaTime(1.0f / 60.0f);
  Lines log;
  auto& ground = GameObject::Create("ground");
  ground.AddComponent<BoxCollider2D>().SetSize({30, 1});
  ground.AddComponent<ContactLog2D>(log, true);
  for (int i = 0; i < 12; ++i) {
    auto& b = GameObject::Create("b" + std::to_string(i));
    // Heights are 0.7 apart and the balls 0.6 wide, so none overlap at the start whatever x is
    // drawn.
    b.transform.SetPosition(Vector3(rt.random.Range(-3.0f, 3.0f), 2 + i * 0.7f, 0));
    auto& rb = b.AddComponent<Rigidbody2D>();
    rb.SetVelocity({rt.random.Range(-2.0f, 2.0f), 0});
    auto& c = b.AddComponent<CircleCollider2D>();
    c.SetRadius(0.3f);
    c.SetBounciness(0.3f);
  }
  rt.RunFrames(150);
  return log;
}

TEST(Physics2DDeterminism, SameSeedGivesTheSameContactsInTheSameSteps) {
  Lines first = RunScenario(7);
  // Guards against an equality that holds only because both logs are empty or nearly so.
  EXPECT_GT(first.size(), 50u);
  // The lines carry their step numbers, so equality covers order and timing as well as the pairs.
  EXPECT_EQ(first, RunScenario(7));
}

}  // namespace

namespace {

TEST_F(Physics2DTest, FixedStepAndTimeScaleChangesBetweenFramesAreFollowed) {
  auto& ball = Ball("ball", {0, 100});
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  rt.time.SetTimeScale(0);
  rt.RunFrames(10);
  // Compared exactly, because at time scale 0 the ball must not move at all.
  EXPECT_EQ(ball.transform.Position().y, 100);
  rt.time.SetTimeScale(1);
  rt.RunSeconds(0.5);
  rt.time.SetFixedDeltaTime(0.005f);
  rt.RunSeconds(0.5);
  // Free fall: the speed after one simulated second is g whatever the steps were.
  EXPECT_NEAR(rb.Velocity().y, -9.81f, 0.2f);
}

TEST_F(Physics2DTest, CollidersJoinTheBodyWhateverTheOrderTheyWereAddedIn) {
  Ground();
  auto& crate = GameObject::Create("crate");
  crate.transform.SetPosition(Vector3(0, 3, 0));
  crate.AddComponent<BoxCollider2D>();  // before its body: static until the body comes
  auto& wheel = GameObject::Create("wheel");
  wheel.transform.SetParent(&crate.transform, false);
  wheel.transform.SetLocalPosition(Vector3(2, 0, 0));
  wheel.AddComponent<CircleCollider2D>();
  // Runs the world once with both colliders static, so the body added next has to take over
  // colliders that are already there.
  rt.Tick();
  crate.AddComponent<Rigidbody2D>();
  rt.RunFrames(120);
  // Both shapes ride on the one body and land together.
  EXPECT_NEAR(crate.transform.Position().y, 1.0f, 0.05f);
  EXPECT_NEAR(wheel.transform.Position().y, 1.0f, 0.05f);
  // The wheel has no body of its own and finds the one on its parent.
  EXPECT_EQ(wheel.GetComponent<CircleCollider2D>()->AttachedRigidbody(), crate.GetComponent<Rigidbody2D>());
  // The body removed: its colliders stay where they are, static.
  Destroy(crate.GetComponent<Rigidbody2D>());
  rt.RunFrames(2);
  // The point is the centre of the wheel, 2 to the right of the crate at its resting height.
  EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), wheel.GetComponent<CircleCollider2D>());
}

}  // namespace

namespace {

TEST_F(Physics2DTest, ReactivatedAndMovedObjectEntersOnlyAtItsNewPlace) {
  auto& zone = GameObject::Create("zone");
  auto& box = zone.AddComponent<BoxCollider2D>();
  box.SetSize({2, 2});
  box.SetIsTrigger(true);
  zone.AddComponent<ContactLog2D>(log);
  auto& coin = Ball("coin", {10, 0}, 0.25f);
  coin.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  rt.RunFrames(2);
  // Pooled: switched off, then back on and placed, all before the next step.
  coin.SetActive(false);
  coin.SetActive(true);
  coin.transform.SetPosition(Vector3(0, 0, 0));
  // Here the coin lies inside the zone, which gives the one enter the test expects.
  rt.RunFrames(2);
  coin.SetActive(false);
  coin.SetActive(true);
  coin.transform.SetPosition(Vector3(20, 0, 0));
  rt.RunFrames(2);
  Lines got = Take();
  // The second round takes the coin from inside the zone to x = 20 and must add nothing, neither
  // an exit nor a fresh enter at the old place.
  ASSERT_EQ(got.size(), 1u) << ::testing::PrintToString(got);
  EXPECT_NE(got[0].find("zone:TriggerEnter:coin"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(Physics2DTest, StaticTriggerMovedOntoASleepingBodyIsSeen) {
  Ground();
  auto& ball = Ball("ball", {0, 1});
  ball.AddComponent<ContactLog2D>(log);
  rt.RunFrames(120);
  // The test means nothing unless the ball is asleep, so it stops here if it is not.
  ASSERT_FALSE(ball.GetComponent<Rigidbody2D>()->IsAwake());
  Take();
  auto& pipe = GameObject::Create("pipe");
  pipe.transform.SetPosition(Vector3(5, 1, 0));
  auto& box = pipe.AddComponent<BoxCollider2D>();
  box.SetIsTrigger(true);
  // The pipe first spends three frames away from the ball, so what follows is the move of a known
  // static collider and not the arrival of a new one.
  rt.RunFrames(3);
  pipe.transform.SetPosition(Vector3(0, 1, 0));
  rt.RunFrames(3);
  EXPECT_EQ(With(Take(), "ball:TriggerEnter:pipe").size(), 1u);
}

}  // namespace

namespace {

TEST_F(Physics2DTest, ManyPairsStartingInOneStepAreReportedOnceEachInIdOrder) {
  auto& zone = GameObject::Create("zone");
  auto& box = zone.AddComponent<BoxCollider2D>();
  box.SetSize({40, 40});
  box.SetIsTrigger(true);
  zone.AddComponent<ContactLog2D>(log);
  Lines expected;
  for (int i = 0; i < 70; ++i) {
    std::string name = "b" + std::to_string(i);
    // Lays the balls out in rows of ten, 2 apart: ball 23 has column 3 and row 2 and goes to (-3,
    // -3). With radius 0.4 they never touch each other, and all lie within the zone's reach of 20.
    auto& b = Ball(name.c_str(), {static_cast<float>(i % 10) * 2 - 9, static_cast<float>(i / 10) * 2 - 7}, 0.4f);
    b.GetComponent<Rigidbody2D>()->SetGravityScale(0);
    expected.push_back("zone:%:" + name);
  }
  // Fills the placeholder in copies of the expected lines, so "zone:%:b3" becomes
  // "zone:TriggerEnter:b3" and the templates can be used again.
  auto kinds = [&](const char* kind) {
    Lines out;
    for (std::string e : expected) out.push_back(e.replace(e.find('%'), 1, kind));
    return out;
  };
  // Cuts off the @ and the step number, leaving receiver, kind and other to compare.
  auto names = [](Lines l) {
    for (std::string& s : l) s = s.substr(0, s.find('@'));
    return l;
  };
  // All start in one step, all end in one, all start again.
  rt.RunFrames(3);
  // Comparing whole vectors checks order as well as count. Balls are expected in order of
  // creation, so b10 comes after b9 and not after b1.
  EXPECT_EQ(names(Take()), kinds("TriggerEnter"));
  // The zone then covers x from 80 to 120, so every pair ends together.
  zone.transform.SetPosition(Vector3(100, 0, 0));
  rt.RunFrames(3);
  EXPECT_EQ(names(Take()), kinds("TriggerExit"));
  zone.transform.SetPosition(Vector3(0, 0, 0));
  rt.RunFrames(3);
  EXPECT_EQ(names(Take()), kinds("TriggerEnter"));
}

}  // namespace

namespace {

TEST_F(Physics2DTest, AListenerAddedToATouchingPairHearsItStayNotEnter) {
  Ground();
  auto& ball = Ball("ball", {0, 1});
  rt.RunFrames(30);  // resting, with nobody in the world listening
  ball.AddComponent<ContactLog2D>(log, true);
  rt.RunFrames(3);
  Lines got = Take();
  EXPECT_EQ(With(got, "Enter").size(), 0u) << ::testing::PrintToString(got);
  // One stay for each of the three frames, beginning with the first frame after the listener was
  // added.
  EXPECT_EQ(With(got, "ball:CollisionStay:ground").size(), 3u) << ::testing::PrintToString(got);
  // Lifted off and dropped again: it leaves, then lands anew.
  ball.transform.SetPosition(Vector3(0, 3, 0));
  // The fall of 2 units takes about 0.64 seconds, so 60 frames are enough to land again.
  rt.RunFrames(60);
  got = With(Take(), "Collision");
  std::erase_if(got, [](const std::string& s) { return s.find("Stay") != std::string::npos; });
  ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[0].rfind("ball:CollisionExit:ground@", 0), 0u);
  EXPECT_EQ(got[1].rfind("ball:CollisionEnter:ground@", 0), 0u);
}

}  // namespace

namespace {

TEST_F(Physics2DTest, GroundTurnedTriggerUnderARestingBallEndsTheCollisionAndStartsTheTrigger) {
  auto& ground = Ground();
  auto& ball = Ball("ball", {0, 1});
  ball.AddComponent<ContactLog2D>(log);
  rt.RunFrames(30);
  EXPECT_EQ(Take().size(), 1u);  // landed
  ground.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  rt.RunFrames(60);
  Lines got = Take();
  // The order matters: the collision ends before the trigger begins. The ball is clear of the
  // ground once its centre is below -1, a fall of 2 units that fits into the 60 frames.
  ASSERT_EQ(got.size(), 3u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[0].rfind("ball:CollisionExit:ground@", 0), 0u);
  EXPECT_EQ(got[1].rfind("ball:TriggerEnter:ground@", 0), 0u);
  EXPECT_EQ(got[2].rfind("ball:TriggerExit:ground@", 0), 0u);  // fell through
}

}  // namespace

namespace {

// Hears through its base's callbacks only.
class InheritedLog2D : public ContactLog2D {
 public:
  using ContactLog2D::ContactLog2D;
};

// Its one callback is out of view of the engine's check.
class PrivateLog2D : public Behaviour {
 public:
  explicit PrivateLog2D(Lines& out) : out_(out) {}

 private:
  // Being private does not stop the call, because a virtual call made through the base checks
  // access in the base.
  void OnCollisionEnter2D(Collision2D& c) override {
    out_.push_back(gameObject.name + ":Private:" + c.collider.gameObject.name);
  }
  Lines& out_;
};

// Overrides no contact callback, so the check below must leave it out.
class Deaf2D : public Behaviour {};

// These are settled while compiling, so a wrong answer stops the build and not just a test.
static_assert(!detail::HearsContacts2D<Deaf2D>());
static_assert(detail::HearsContacts2D<InheritedLog2D>() && detail::HearsContacts2D<PrivateLog2D>());

TEST_F(Physics2DTest, InheritedAndPrivateCallbacksHearWhileCallbacklessComponentsAreLeftOut) {
  Ground();
  auto& ball = Ball("ball", {0, 1.2f});
  // One deaf component stands before the listeners and one after, so leaving them out must not
  // cost either listener its call.
  ball.AddComponent<Deaf2D>();
  ball.AddComponent<InheritedLog2D>(log);
  ball.AddComponent<PrivateLog2D>(log);
  ball.AddComponent<Deaf2D>();
  rt.RunFrames(60);
  const Lines got = Take();
  EXPECT_EQ(With(got, "ball:CollisionEnter:ground").size(), 1u) << ::testing::PrintToString(got);
  EXPECT_EQ(With(got, "ball:Private:ground").size(), 1u) << ::testing::PrintToString(got);
}

}  // namespace
