/*
 * Checks that a falling ball keeps its physics when its object is moved out of the loaded scene to
 * objects that outlive it. Each case starts the fall, lets MoveToSurvivors do the move, and then
 * checks the resting place, an overlap query and the contact log.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/physics_common/tests/scene_move_case.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/tests/contact_log_2d.h"

using namespace engine;

namespace {

using scene_move_case::Move;

class SceneMove2DTest : public ::testing::TestWithParam<Move> {};

TEST_P(SceneMove2DTest, BallMovedToTheSurvivorRootGoesOnInItsWorld) {
  const Move& m = GetParam();
  Runtime rt;
  rt.time.SetFixedDeltaTime(1.0f / 60.0f);
  std::vector<std::string> log;
  auto& floor = GameObject::Create("floor");
  floor.AddComponent<BoxCollider2D>().SetSize({20, 1});
  DontDestroyOnLoad(floor);
  auto& keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  auto& ball = GameObject::Create("ball");
  ball.transform.SetPosition(Vector3(0, 3, 0));
  ball.AddComponent<Rigidbody2D>();
  // Depending on the case the collider sits on the body's own object or on a child of it.
  auto& shape = m.shapeOnChild ? GameObject::Create("shape") : ball;
  if (m.shapeOnChild) shape.transform.SetParent(&ball.transform, false);
  auto& collider = shape.AddComponent<CircleCollider2D>();
  collider.SetRadius(0.5f);
  ball.AddComponent<ContactLog2D>(log);
  // The ball drops less than 0.02 here, so it is moved in mid-air with nothing logged yet.
  rt.RunFrames(3);  // falling in the first scene's world

  scene_move_case::MoveToSurvivors(rt, m, keeper, ball);

  // It fell on, landed on the survivors' floor, and queries find it there.
  EXPECT_NEAR(ball.transform.Position().y, 1.0f, 0.05f) << m.name;
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), &collider) << m.name;
  // One line in total means the landing was neither lost nor reported twice.
  ASSERT_EQ(log.size(), 1u) << m.name << ::testing::PrintToString(log);
  EXPECT_EQ(log[0].rfind("ball:CollisionEnter:floor@", 0), 0u) << m.name;
}

// Test names allow only letters, digits and underscores, so the index is used.
INSTANTIATE_TEST_SUITE_P(
    Moves, SceneMove2DTest,
    ::testing::ValuesIn(scene_move_case::kMoves),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
