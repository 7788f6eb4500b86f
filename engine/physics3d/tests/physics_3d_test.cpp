/*
 * Plays small scenes frame by frame and checks the positions, velocities, query results and
 * contact lines that come out. The fixture sets the fixed step to 1/60 s, which lets the tests
 * turn speeds into distances per step. Ground and Ball build the usual scene, and tests that
 * follow contacts attach a ContactLog3D writing to the shared log. Take empties that log, so each
 * assertion on it covers just the lines since the previous Take, and With narrows them by a piece
 * of text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/physics3d/tests/contact_log_3d.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

struct Physics3DTest : ::testing::Test {
  Runtime rt;
  Lines log;
  Physics3DTest() { rt.time.SetFixedDeltaTime(1.0f / 60.0f); }

  // With the default values the top face lies at y = 0, so a resting ball's centre ends at its own
  // radius. There is no Rigidbody, which makes the ground static.
  GameObject& Ground(Vector3 at = {0, -0.5f, 0}, Vector3 size = {20, 1, 20}) {
    auto& g = GameObject::Create("ground");
    g.transform.SetPosition(at);
    g.AddComponent<BoxCollider>().SetSize(size);
    return g;
  }
  // The body keeps its defaults: mass 1, gravity on, not kinematic. Tests that want it to float or
  // hold still must change that themselves.
  GameObject& Ball(const char* name, Vector3 at, float radius = 0.5f) {
    auto& b = GameObject::Create(name);
    b.transform.SetPosition(at);
    b.AddComponent<Rigidbody>();
    b.AddComponent<SphereCollider>().SetRadius(radius);
    return b;
  }
  // The vector itself stays in place and is merely emptied, so the logs that hold a reference to
  // it go on writing.
  Lines Take() { return std::exchange(log, {}); }
  // Works on its own copy, so one taken list can be filtered several times.
  static Lines With(Lines l, const std::string& part) {
    std::erase_if(l, [&](const std::string& s) { return s.find(part) == std::string::npos; });
    return l;
  }
};

TEST_F(Physics3DTest, DroppedBallBouncesToTheHeightItsBouncinessPredicts) {
  Ground();
  auto& ball = Ball("ball", {0, 5.5f, 0});
  PhysicMaterial bouncy;
  bouncy.bounciness = 0.8f;
  // Maximum takes the ball's 0.8 over the ground's 0; averaging would halve it.
  bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
  ball.GetComponent<SphereCollider>()->SetMaterial(bouncy);
  auto& rb = *ball.GetComponent<Rigidbody>();
  bool bounced = false;
  float apex = -1;
  // The limit of 300 frames, 5 seconds, ends the loop even if the ball never turns round.
  for (int i = 0; i < 300; ++i) {
    rt.Tick();
    float vy = rb.Velocity().y;
    if (vy > 0) bounced = true;
    // The first frame after the bounce without upward speed is the top. Taking off the radius
    // gives the height of the ball's underside above the ground.
    if (bounced && vy <= 0) {
      apex = ball.transform.Position().y - 0.5f;
      break;
    }
  }
  ASSERT_TRUE(bounced);
  // From 5 above the ground: back to about 0.8^2 * 5 = 3.2.
  EXPECT_NEAR(apex, 3.2f, 0.3f);
}

TEST_F(Physics3DTest, AveragedBouncinessOfTheTwoSurfaces) {
  Ground();
  auto& ball = Ball("ball", {0, 5.5f, 0});
  PhysicMaterial m;
  m.bounciness = 0.8f;  // averaged with the ground's 0: 0.4
  ball.GetComponent<SphereCollider>()->SetMaterial(m);
  auto& rb = *ball.GetComponent<Rigidbody>();
  bool bounced = false;
  float apex = -1;
  for (int i = 0; i < 300; ++i) {
    rt.Tick();
    if (rb.Velocity().y > 0) bounced = true;
    if (bounced && rb.Velocity().y <= 0) {
      apex = ball.transform.Position().y - 0.5f;
      break;
    }
  }
  // The ball falls 5, so the bounce should reach 0.4^2 * 5 = 0.8. Had it not bounced, apex would
  // still be -1 and fail here.
  EXPECT_NEAR(apex, 0.8f, 0.2f);
}

TEST_F(Physics3DTest, TriggerReportsOneEnterAndOneExitForAPassEvenWhenResized) {
  auto& hoop = GameObject::Create("hoop");
  auto& box = hoop.AddComponent<BoxCollider>();
  box.SetSize({1, 4, 4});
  box.SetIsTrigger(true);
  hoop.AddComponent<ContactLog3D>(log);
  auto& ball = Ball("ball", {-3, 0, 0}, 0.25f);
  auto& rb = *ball.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  // At 6 m/s the ball moves 0.1 per step, from x = -3 to about 3 in 60 frames, well clear of the
  // hoop at both ends.
  rb.SetVelocity({6, 0, 0});
  for (int i = 0; i < 60; ++i) {
    rt.Tick();
    float x = ball.transform.Position().x;
    // Changing the size while the ball is inside must not end the contact and start it again,
    // which would add lines to the log.
    if (x > -0.2f && x < 0.2f) box.SetSize({1.2f, 4, 4});
  }
  Lines got = Take();
  ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
  // rfind with position 0 tests how the line starts; the frame number after @ is left open.
  EXPECT_EQ(got[0].rfind("hoop:TriggerEnter:ball@", 0), 0u);
  EXPECT_EQ(got[1].rfind("hoop:TriggerExit:ball@", 0), 0u);

  // Switching the trigger off and on while the ball is outside must leave no trace, so the way
  // back gives two lines again.
  box.SetEnabled(false);
  rt.Tick();
  box.SetEnabled(true);
  rb.SetVelocity({-6, 0, 0});
  rt.RunFrames(60);
  got = Take();
  ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
}

TEST_F(Physics3DTest, KinematicTriggerMovedByItsTransformMeetsStaticColliders) {
  auto& wall = GameObject::Create("wall");
  wall.transform.SetPosition(Vector3(5, 0, 0));
  wall.AddComponent<BoxCollider>();
  auto& probe = GameObject::Create("probe");
  // Neither side is a dynamic body here, and the overlap must be reported all the same.
  probe.AddComponent<Rigidbody>().SetIsKinematic(true);
  probe.AddComponent<SphereCollider>().SetIsTrigger(true);
  probe.AddComponent<ContactLog3D>(log);
  // Steps of 0.1 carry the probe to x = 7.9, through the wall at 5 and out on the far side. It is
  // moved by its transform alone, without MovePosition.
  for (int i = 0; i < 80; ++i) {
    probe.transform.SetPosition(Vector3(i * 0.1f, 0, 0));
    rt.Tick();
  }
  Lines got = Take();
  ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
  EXPECT_NE(got[0].find("probe:TriggerEnter:wall"), std::string::npos);
  EXPECT_NE(got[1].find("probe:TriggerExit:wall"), std::string::npos);
}

TEST_F(Physics3DTest, LandingRelativeVelocityPointsDownForTheGroundAndUpForTheBall) {
  auto& ground = Ground();
  auto& groundLog = ground.AddComponent<ContactLog3D>(log);
  auto& ball = Ball("ball", {0, 2, 0});
  auto& ballLog = ball.AddComponent<ContactLog3D>(log);
  // The loop stops at the first frame with a contact, and both receivers must have written their
  // line within that frame.
  for (int i = 0; i < 90 && log.empty(); ++i) rt.Tick();
  ASSERT_EQ(With(Take(), "CollisionEnter").size(), 2u);
  // Each side hears the other's velocity minus its own. The ground sees the ball come down, so y
  // is negative; the ball sees the ground come up, so y is positive.
  EXPECT_LT(groundLog.lastRelativeVelocity.y, -3.0f);
  EXPECT_GT(ballLog.lastRelativeVelocity.y, 3.0f);
  // The normal points from the other collider towards the receiver, hence opposite signs on the
  // two sides.
  EXPECT_NEAR(ballLog.lastNormal.y, 1.0f, 1e-2f);
  EXPECT_NEAR(groundLog.lastNormal.y, -1.0f, 1e-2f);
}

TEST_F(Physics3DTest, ExcludedLayersAndIgnoredPairsNeverTouch) {
  // Layers 8 and 9 are separated as a whole, while the ghost below is exempted for one pair of
  // colliders. The third ball has neither exemption and shows that the ground does hold things up.
  Physics::IgnoreLayerCollision(8, 9);
  auto& ground = Ground();
  ground.layer = 9;
  ground.AddComponent<ContactLog3D>(log);
  auto& ball = Ball("ball", {0, 2, 0});
  ball.layer = 8;
  auto& ghost = Ball("ghost", {3, 2, 0});
  Physics::IgnoreCollision(*ghost.GetComponent<SphereCollider>(), *ground.GetComponent<BoxCollider>());
  auto& solid = Ball("solid", {-3, 2, 0});
  rt.RunFrames(90);
  // Both exempted balls must have fallen through: after 90 frames, 1.5 seconds, they are far below
  // the ground.
  EXPECT_LT(ball.transform.Position().y, -5.0f);
  EXPECT_LT(ghost.transform.Position().y, -5.0f);
  EXPECT_NEAR(solid.transform.Position().y, 0.5f, 0.05f);
  Lines got = Take();
  EXPECT_EQ(With(got, ":ball@").size(), 0u);
  EXPECT_EQ(With(got, ":ghost@").size(), 0u);
  // Just the ground carries a log, so a landing gives one line instead of two.
  EXPECT_EQ(With(got, ":solid@").size(), 1u);
  // The pair is asked for in the opposite order to the one it was set in, so the order must not
  // matter.
  EXPECT_TRUE(Physics::GetIgnoreCollision(*ground.GetComponent<BoxCollider>(), *ghost.GetComponent<SphereCollider>()));
}

TEST_F(Physics3DTest, RayCastsRespectMasksAndTriggers) {
  auto& wall = GameObject::Create("wall");
  wall.transform.SetPosition(Vector3(0, 0, 5));
  wall.AddComponent<BoxCollider>().SetSize({4, 4, 1});
  wall.layer = 3;
  auto& sensor = GameObject::Create("sensor");
  sensor.transform.SetPosition(Vector3(0, 0, 2));
  auto& sc = sensor.AddComponent<BoxCollider>();
  sc.SetSize({4, 4, 1});
  sc.SetIsTrigger(true);
  auto& ignored = GameObject::Create("ignored");
  ignored.transform.SetPosition(Vector3(0, 0, 1));
  ignored.AddComponent<SphereCollider>().SetRadius(0.25f);
  ignored.layer = kIgnoreRaycastLayer;

  struct Case {
    int mask;
    QueryTriggerInteraction q;
    const char* first;
    float distance;
  };
  // Distances run from the origin to the near faces: the small sphere at 1 - 0.25 = 0.75, the
  // sensor at 2 - 0.5 = 1.5 and the wall at 5 - 0.5 = 4.5. The default layers pass over the small
  // sphere, ignoring triggers removes the sensor, and a mask of one layer leaves the wall or
  // nothing.
  const Case cases[] = {
      {kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, "sensor", 1.5f},
      {kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, "wall", 4.5f},
      {1 << 3, QueryTriggerInteraction::Collide, "wall", 4.5f},
      {kAllLayers, QueryTriggerInteraction::Ignore, "ignored", 0.75f},
      {1 << 5, QueryTriggerInteraction::Collide, nullptr, 0},
  };
  Ray ray({0, 0, 0}, {0, 0, 1});
  for (const Case& c : cases) {
    RaycastHit hit;
    bool any = Physics::Raycast(ray, hit, 1000, c.mask, c.q);
    ASSERT_EQ(any, c.first != nullptr);
    if (!c.first) continue;
    EXPECT_EQ(hit.collider->gameObject.name, c.first);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  }
  EXPECT_EQ(Physics::RaycastAll(ray, 1000, kAllLayers).size(), 3u);
  // The wall's face is at 4.5, so a ray of length 4 falls short.
  EXPECT_FALSE(Physics::Raycast(ray, 4.0f, 1 << 3));
  RaycastHit sphereHit;
  ASSERT_TRUE(Physics::SphereCast(Ray({1.8f, 0, 0}, {0, 0, 1}), 0.5f, sphereHit, 100, 1 << 3));
  // The distance is how far the sphere's centre travels: its front meets the face at 4.5 when the
  // centre is at 4.0.
  EXPECT_NEAR(sphereHit.distance, 4.0f, 0.05f);
  // This changes what queries with the default trigger setting see, so it comes after the checks
  // that expect the sensor. The same ray now reaches the wall.
  Physics::SetQueriesHitTriggers(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider->gameObject.name, "wall");
}

TEST_F(Physics3DTest, OverlapSphereFindsCollidersByMaskInIdOrder) {
  auto& a = Ball("a", {0, 0, 0});
  // Kinematic, so that gravity does not pull it away from the query.
  a.GetComponent<Rigidbody>()->SetIsKinematic(true);
  auto& b = GameObject::Create("b");
  b.transform.SetPosition(Vector3(1, 0, 0));
  b.AddComponent<BoxCollider>();
  b.layer = 4;
  auto& far = GameObject::Create("far");
  far.transform.SetPosition(Vector3(10, 0, 0));
  far.AddComponent<BoxCollider>();
  auto all = Physics::OverlapSphere({0.5f, 0, 0}, 1);
  ASSERT_EQ(all.size(), 2u);
  // The object created first comes first in the result.
  EXPECT_EQ(all[0], a.GetComponent<SphereCollider>());
  EXPECT_EQ(all[1], b.GetComponent<BoxCollider>());
  std::array<Collider*, 4> buf{};
  // The mask leaves b alone, so the count is 1 and b sits in the first slot of the buffer.
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.5f, 0, 0}, 1, buf, 1 << 4), 1);
  EXPECT_EQ(buf[0], b.GetComponent<BoxCollider>());
  EXPECT_EQ(Physics::OverlapBox({10, 0, 0}, {0.1f, 0.1f, 0.1f}).size(), 1u);
  // Moved by code: seen at the new place before any step.
  far.transform.SetPosition(Vector3(0, 0, 0));
  EXPECT_EQ(Physics::OverlapSphere({0.5f, 0, 0}, 1).size(), 3u);
}

// Queries made back to back, with moves between some of them: each sees the world as it is at that moment,
// whether the move came through a transform or through the body, and a body is found by any of its parts' layers.
TEST_F(Physics3DTest, BackToBackQueriesSeeEachMoveAndEveryPartsLayer) {
  // One kinematic body with two solid parts and a trigger, each on its own layer: low at the
  // origin on the default layer, high 3 above it on layer 6 and the sensor 3 to the side on layer
  // 7.
  auto& carrier = GameObject::Create("carrier");
  auto& body = carrier.AddComponent<Rigidbody>();
  body.SetIsKinematic(true);
  auto& low = GameObject::Create("low");
  low.transform.SetParent(&carrier.transform, false);
  low.AddComponent<BoxCollider>();
  auto& high = GameObject::Create("high");
  high.transform.SetParent(&carrier.transform, false);
  high.transform.SetLocalPosition({0, 3, 0});
  high.layer = 6;
  high.AddComponent<BoxCollider>();
  auto& sensor = GameObject::Create("sensor");
  sensor.transform.SetParent(&carrier.transform, false);
  sensor.transform.SetLocalPosition({3, 0, 0});
  sensor.layer = 7;
  sensor.AddComponent<BoxCollider>().SetIsTrigger(true);
  rt.Tick();
  auto names = [](const std::vector<Collider*>& hits) {
    Lines l;
    for (Collider* c : hits) l.emplace_back(c->gameObject.name);
    return l;
  };
  const auto hit = QueryTriggerInteraction::Collide;
  EXPECT_EQ(names(Physics::OverlapSphere({0, 3, 0}, 0.6f, 1 << 6, hit)), Lines{"high"});
  // The same query again with nothing moved in between must give the same answer.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 3, 0}, 0.6f, 1 << 6, hit)), Lines{"high"});
  // The body has a part on layer 0, but it sits 3 lower. Finding the body by its layers must not
  // report a part that is out of reach or filtered out.
  EXPECT_TRUE(Physics::OverlapSphere({0, 3, 0}, 0.6f, 1, hit).empty());
  // Through the body, then through the transform: the trigger riding on it follows at once.
  body.SetPosition({10, 0, 0});
  EXPECT_EQ(names(Physics::OverlapSphere({13, 0, 0}, 0.6f, 1 << 7, hit)), Lines{"sensor"});
  EXPECT_TRUE(Physics::OverlapSphere({13, 0, 0}, 0.6f, 1 << 7, QueryTriggerInteraction::Ignore).empty());
  carrier.transform.SetPosition({20, 0, 0});
  // The old place must be empty for all layers once the carrier has moved on to x = 20, with the
  // sensor at 23.
  EXPECT_TRUE(Physics::OverlapSphere({13, 0, 0}, 0.6f, kAllLayers, hit).empty());
  EXPECT_EQ(names(Physics::OverlapSphere({23, 0, 0}, 0.6f, kAllLayers, hit)), Lines{"sensor"});
  RaycastHit ray;
  // From above, the ray meets high first, but the mask admits layer 0 only, so low is the answer.
  ASSERT_TRUE(Physics::Raycast(Ray({20, 10, 0}, {0, -1, 0}), ray, 100, 1));
  EXPECT_EQ(ray.collider->gameObject.name, "low");
}

TEST_F(Physics3DTest, ForceModesChangeVelocityAsDefined) {
  auto& o = Ball("o", {0, 10, 0});
  auto& rb = *o.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetMass(2);
  rb.SetAngularDrag(0);
  // A first frame brings the body into the world, so the forces below act on a running simulation.
  rt.Tick();
  const float dt = 1.0f / 60.0f;
  struct Case {
    ForceMode mode;
    float expected;  // dv.x for an input of 6
  };
  // With mass 2 and a step of 1/60 s, the input of 6 gives 0.05 as a force, 0.1 as an
  // acceleration, 3 as an impulse and 6 as a velocity change.
  const Case cases[] = {{ForceMode::Force, 6 * dt / 2}, {ForceMode::Acceleration, 6 * dt},
                        {ForceMode::Impulse, 3}, {ForceMode::VelocityChange, 6}};
  for (const Case& c : cases) {
    // Each mode starts from rest, or the previous case's speed would be added to its result.
    rb.SetVelocity({0, 0, 0});
    rb.AddForce({6, 0, 0}, c.mode);
    rt.Tick();
    EXPECT_NEAR(rb.Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
  }
  // Frozen axes stay put.
  rb.SetConstraints(kFreezePositionX);
  rb.SetVelocity({0, 0, 0});
  rt.Tick();
  rb.AddForce({0, 0, 0}, ForceMode::Impulse);
  // The frozen x part is masked out on the way to the velocity, while y passes with its full 6.
  rb.AddForce({6, 6, 0}, ForceMode::VelocityChange);
  rt.Tick();
  EXPECT_NEAR(rb.Velocity().x, 0, 1e-5f);
  EXPECT_NEAR(rb.Velocity().y, 6, 1e-4f);
}

TEST_F(Physics3DTest, ExplosionForceFollowsItsFormula) {
  auto& o = Ball("o", {3, 0, 4});
  auto& rb = *o.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rt.Tick();
  // Distance 5 in radius 10: half strength, from below by the upward modifier.
  rb.AddExplosionForce(10, {0, 0, 0}, 10, 0, ForceMode::VelocityChange);
  Vector3 v = rb.Velocity();
  EXPECT_NEAR(v.magnitude(), 5, 1e-3f);
  // The push points along (3, 0, 4), so x to z stays at 3 / 4.
  EXPECT_NEAR(v.x / v.z, 0.75f, 1e-3f);
  rb.SetVelocity({});
  // The origin for the direction drops to (0, -4, 0), which makes it (3, 4, 4) / 6.4. The strength
  // stays 5, so y comes to about 3.1.
  rb.AddExplosionForce(10, {0, 0, 0}, 10, 4, ForceMode::VelocityChange);
  EXPECT_GT(rb.Velocity().y, 2.0f);
  rb.SetVelocity({});
  rb.AddExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::VelocityChange);  // out of reach
  // Distance 5 is beyond radius 4, so the call returns before touching the velocity and exact
  // equality holds.
  EXPECT_EQ(rb.Velocity(), Vector3());
}

TEST_F(Physics3DTest, CapsuleChangedAtRunTimeStandsOnItsNewHeight) {
  Ground();
  auto& runner = GameObject::Create("runner");
  runner.transform.SetPosition(Vector3(0, 2, 0));
  auto& rb = runner.AddComponent<Rigidbody>();
  // A free capsule could topple, and its height would then say nothing about the shape.
  rb.SetFreezeRotation(true);
  auto& cap = runner.AddComponent<CapsuleCollider>();
  cap.SetHeight(2);
  cap.SetRadius(0.5f);
  rt.RunFrames(90);
  EXPECT_NEAR(runner.transform.Position().y, 1.0f, 0.05f);
  // Height and centre change together on a resting body, with the transform left alone; the new
  // shape must be taken up without any further call.
  cap.SetHeight(1);
  cap.SetCenter({0, -0.5f, 0});
  rt.RunFrames(60);
  // Bottom now at centre - 0.5 - 0.5: the body settles at 1 again.
  EXPECT_NEAR(runner.transform.Position().y, 1.0f, 0.05f);
  cap.SetCenter({0, 0.5f, 0});
  rt.RunFrames(90);
  // The underside is now at centre + 0.5 - 0.5, level with the object's position, which therefore
  // sinks to the ground at 0.
  EXPECT_NEAR(runner.transform.Position().y, 0.0f, 0.05f);
}

TEST_F(Physics3DTest, HandlerThatDestroysOrDeactivatesDuringDispatchIsSafe) {
  Ground();
  auto& ground = *GameObject::Find("ground");
  auto& killer = ground.AddComponent<ContactLog3D>(log);
  // The handler runs in the middle of contact dispatch and removes the object the current contact
  // is about: one ball by destruction, the other by deactivation.
  killer.onEnter = [](Collider& other) {
    if (other.gameObject.name == "a") Destroy(other.gameObject);
    else other.gameObject.SetActive(false);
  };
  // Starting 0.01 deep in the ground gives both balls a contact at once, without a fall.
  auto& a = Ball("a", {0, 0.49f, 0});
  Ref<GameObject> aRef(a);
  auto& b = Ball("b", {2, 0.49f, 0});
  a.AddComponent<ContactLog3D>(log);
  b.AddComponent<ContactLog3D>(log);
  rt.RunFrames(5);
  Lines got = Take();
  EXPECT_EQ(With(got, "ground:CollisionEnter").size(), 2u) << ::testing::PrintToString(got);
  // b is inactive before its own callback is due, so it hears nothing. The text "b:" matches b as
  // the receiver only, because as the other object it is followed by @.
  EXPECT_EQ(With(got, "b:").size(), 0u) << ::testing::PrintToString(got);
  EXPECT_FALSE(aRef);  // destroyed at the end of that frame
  b.SetActive(true);
  rt.RunFrames(2);
  // Coming back counts as a new contact. The handler switches b off again, so the second frame
  // adds no further enter.
  EXPECT_EQ(With(Take(), "ground:CollisionEnter:b").size(), 1u);
}

TEST_F(Physics3DTest, GravityIsKeptAcrossScenes) {
  // Bodies join the world of their own scene, so the value set here has to reach the world of the
  // scene loaded next.
  Physics::SetGravity({0, -6.5f, 0});
  rt.scenes.LoadSceneFrom("next", [](Scene&) {});
  rt.Tick();
  auto& ball = Ball("ball", {0, 10, 0});
  auto& rb = *ball.GetComponent<Rigidbody>();
  rt.RunFrames(61);
  // 61 steps of 1/60 s would give -6.61, inside the tolerance around one second's worth.
  EXPECT_NEAR(rb.Velocity().y, -6.5f, 0.15f);
  EXPECT_EQ(Physics::Gravity().y, -6.5f);
}

// Each call builds its own Runtime, so two runs share nothing but the seed, which fixes the
// starting places and speeds.
Lines RunScenario(uint32_t seed) {
  Runtime rt(RuntimeConfig{seed});
  rt.time.SetFixedDeltaTime(1.0f / 60.0f);
  Lines log;
  auto& ground = GameObject::Create("ground");
  ground.transform.SetPosition(Vector3(0, -0.5f, 0));
  ground.AddComponent<BoxCollider>().SetSize({30, 1, 30});
  // Stays are logged too, so a contact that lasts one frame more or less shows up as a difference.
  ground.AddComponent<ContactLog3D>(log, true);
  for (int i = 0; i < 12; ++i) {
    auto& b = GameObject::Create("b" + std::to_string(i));
    // The vertical gap of 0.8 exceeds the ball diameter of 0.6, so no two balls overlap at the
    // start.
    b.transform.SetPosition(Vector3(rt.random.Range(-2.0f, 2.0f), 1 + i * 0.8f, rt.random.Range(-2.0f, 2.0f)));
    auto& rb = b.AddComponent<Rigidbody>();
    rb.SetVelocity({rt.random.Range(-2.0f, 2.0f), 0, 0});
    b.AddComponent<SphereCollider>().SetRadius(0.3f);
  }
  rt.RunFrames(150);
  return log;
}

TEST(Physics3DDeterminism, SameSeedGivesTheSameContactsInTheSameSteps) {
  Lines first = RunScenario(11);
  // Guards against an empty result: two runs without contacts would also compare equal.
  EXPECT_GT(first.size(), 50u);
  // The lines carry frame numbers, so equality covers the time and order of the contacts as well
  // as the pairs.
  EXPECT_EQ(first, RunScenario(11));
}

}  // namespace

namespace {

TEST_F(Physics3DTest, ContinuousBodyDoesNotSkipAThinTrigger) {
  auto& sheet = GameObject::Create("sheet");
  auto& box = sheet.AddComponent<BoxCollider>();
  box.SetSize({4, 0.05f, 4});
  box.SetIsTrigger(true);
  sheet.AddComponent<ContactLog3D>(log);
  // 30 m/s covers half a metre per step: far more than the sheet and the ball together.
  auto& ball = Ball("ball", {0, 3.25f, 0}, 0.1f);  // never inside the sheet at a step
  auto& rb = *ball.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  // Steps of 0.5 from 3.25 put the centre at 0.25 and then at -0.25. Touching needs 0.1 + 0.025 =
  // 0.125 or less, so the sheet is found only by looking at the path between steps.
  rb.SetVelocity({0, -30, 0});
  rt.RunFrames(20);
  Lines got = Take();
  ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
  EXPECT_NE(got[0].find("sheet:TriggerEnter:ball"), std::string::npos);
  EXPECT_NE(got[1].find("sheet:TriggerExit:ball"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(Physics3DTest, StaticTriggerMovedOntoASleepingBodyIsSeen) {
  Ground();
  auto& ball = Ball("ball", {0, 0.5f, 0});
  ball.AddComponent<ContactLog3D>(log);
  rt.RunFrames(180);
  // The test means nothing unless the ball sleeps by now, so it stops here otherwise.
  ASSERT_TRUE(ball.GetComponent<Rigidbody>()->IsSleeping());
  // Throws away the lines from the ball settling on the ground.
  Take();
  auto& gate = GameObject::Create("gate");
  gate.transform.SetPosition(Vector3(5, 0.5f, 0));
  gate.AddComponent<BoxCollider>().SetIsTrigger(true);
  // The gate first spends some frames in the world away from the ball, so what follows is a move
  // and not an arrival.
  rt.RunFrames(3);
  // Neither side has a moving body: the ball sleeps and the gate has no Rigidbody. The moved
  // transform alone must bring the overlap to light.
  gate.transform.SetPosition(Vector3(0, 0.5f, 0));
  rt.RunFrames(3);
  EXPECT_EQ(With(Take(), "ball:TriggerEnter:gate").size(), 1u);
}

}  // namespace

namespace {

TEST_F(Physics3DTest, KinematicBodyHoldsStillAndTakesItsVelocityWhenReleased) {
  auto& ball = Ball("ball", {0, 5, 0});
  auto& rb = *ball.GetComponent<Rigidbody>();
  rb.SetIsKinematic(true);
  rt.RunFrames(30);
  // Exact equality, since a kinematic body must not drift even slightly under gravity.
  EXPECT_EQ(ball.transform.Position(), Vector3(0, 5, 0));
  rb.SetVelocity({2, 0, 0});  // waits for the release
  rt.RunFrames(5);
  EXPECT_EQ(ball.transform.Position(), Vector3(0, 5, 0));
  rb.SetIsKinematic(false);
  rt.Tick();
  // Drag is 0 by default, so one step leaves the full 2 in x, while gravity has already begun to
  // pull y down.
  EXPECT_NEAR(rb.Velocity().x, 2, 1e-4f);
  EXPECT_LT(rb.Velocity().y, 0);
}

}  // namespace

namespace {

TEST_F(Physics3DTest, AListenerAddedToATouchingPairHearsItStayNotEnter) {
  Ground();
  auto& ball = Ball("ball", {0, 0.5f, 0});
  rt.RunFrames(30);  // resting, with nobody in the world listening
  ball.AddComponent<ContactLog3D>(log, true);
  rt.RunFrames(3);
  Lines got = Take();
  EXPECT_EQ(With(got, "Enter").size(), 0u) << ::testing::PrintToString(got);
  // One stay for each of the three frames, and no enter, since the pair was touching before the
  // listener came.
  EXPECT_EQ(With(got, "ball:CollisionStay:ground").size(), 3u) << ::testing::PrintToString(got);
  // Lifted off and dropped again: it leaves, then lands anew.
  ball.transform.SetPosition(Vector3(0, 3, 0));
  // One second is time enough to fall back the 2.5 to the ground.
  rt.RunFrames(60);
  got = With(Take(), "Collision");
  // The number of stays depends on when the ball lands, so they are dropped and just the exit and
  // the new enter are compared.
  std::erase_if(got, [](const std::string& s) { return s.find("Stay") != std::string::npos; });
  ASSERT_EQ(got.size(), 2u) << ::testing::PrintToString(got);
  EXPECT_EQ(got[0].rfind("ball:CollisionExit:ground@", 0), 0u);
  EXPECT_EQ(got[1].rfind("ball:CollisionEnter:ground@", 0), 0u);
}

}  // namespace
