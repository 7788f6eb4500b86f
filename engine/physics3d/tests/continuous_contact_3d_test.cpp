#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/physics3d/tests/contact_log_3d.h"

using namespace engine;

namespace {

// A fast continuous ball against a thin solid board: the library stops it before it would pass, without the two
// ever sitting within a hair of each other at a step. The hit is a collision all the same, on both sides, once.
class ContinuousContact3DTest : public ::testing::TestWithParam<float> {
 protected:
  Runtime rt;
  std::vector<std::string> log;
};

TEST_P(ContinuousContact3DTest, AFastBallThatBouncesOffABoardReportsTheHit) {
  auto& board = GameObject::Create("board");
  board.transform.SetPosition({0, 0, 2});
  board.AddComponent<BoxCollider>().SetSize({2, 2, 0.06f});
  board.AddComponent<ContactLog3D>(log);
  auto& ball = GameObject::Create("ball");
  auto& rb = ball.AddComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
  auto& sphere = ball.AddComponent<SphereCollider>();
  sphere.SetRadius(0.12f);
  PhysicMaterial bouncy;
  bouncy.bounciness = 0.5f;
  sphere.SetMaterial(bouncy);
  ball.AddComponent<ContactLog3D>(log);
  rb.SetVelocity({0, 0, GetParam()});
  for (int i = 0; i < 60; ++i) {
    board.transform.Rotate({0, 0.01f, 0});
    rt.Tick();
  }
  EXPECT_LT(ball.transform.Position().z, 2) << "the board stopped the ball";
  int enters = 0;
  for (const auto& line : log) enters += line.find("CollisionEnter") != std::string::npos ? 1 : 0;
  EXPECT_EQ(enters, 2) << ::testing::PrintToString(log);
}

// From a speed that meets the board within a step's reach to one that crosses several ball widths in a step.
INSTANTIATE_TEST_SUITE_P(Speeds, ContinuousContact3DTest, ::testing::Values(3.0f, 8.0f, 15.0f, 30.0f));

}  // namespace
