/*
 * Checks that a ball moved mid-fall to the root that survives scene loads keeps its physics: it
 * must land on a surviving floor, be found by a query and report its landing. The floor and the
 * keeper are made survivors before the ball falls. The shared helper then moves the ball, loads
 * the next scene and runs the remaining frames, once for each case in kMoves.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/physics_common/tests/scene_move_case.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/tests/contact_log_3d.h"

using namespace engine;

namespace {

using scene_move_case::Move;

class SceneMove3DTest : public ::testing::TestWithParam<Move> {};

TEST_P(SceneMove3DTest, BallMovedToTheSurvivorRootGoesOnInItsWorld) {
  const Move& m = GetParam();
  Runtime rt;
  rt.time.SetFixedDeltaTime(1.0f / 60.0f);
  std::vector<std::string> log;
  auto& floor = GameObject::Create("floor");
  floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
  DontDestroyOnLoad(floor);
  auto& keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  auto& ball = GameObject::Create("ball");
  ball.transform.SetPosition(Vector3(0, 3, 0));
  ball.AddComponent<Rigidbody>();
  auto& shape = m.shapeOnChild ? GameObject::Create("shape") : ball;
  if (m.shapeOnChild) shape.transform.SetParent(&ball.transform, false);
  auto& collider = shape.AddComponent<SphereCollider>();
  collider.SetRadius(0.5f);
  ball.AddComponent<ContactLog3D>(log);
  // Three frames at 1/60 s are far too few to fall the 2 units to the floor, so the log is still
  // empty at the move.
  rt.RunFrames(3);  // falling in the first scene's world

  scene_move_case::MoveToSurvivors(rt, m, keeper, ball);

  // It fell on, landed on the survivors' floor, and queries find it there.
  EXPECT_NEAR(ball.transform.Position().y, 1.0f, 0.05f) << m.name;
  // The floor's top is at 0.5 and the radius is 0.5, so the ball rests at y = 1, where this small
  // sphere must find its collider exactly once.
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0, 1, 0), 0.1f), std::vector<Collider*>{&collider})
      << m.name;
  ASSERT_EQ(log.size(), 1u) << m.name << ::testing::PrintToString(log);
  // Tests the prefix only; what follows the @ may vary.
  EXPECT_EQ(log[0].rfind("ball:CollisionEnter:floor@", 0), 0u) << m.name;
}

// Cases are named by index because their own names hold spaces, which GoogleTest doesn't allow.
INSTANTIATE_TEST_SUITE_P(
    Moves, SceneMove3DTest,
    ::testing::ValuesIn(scene_move_case::kMoves),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
