#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/tests/contact_log_2d.h"

using namespace engine;

namespace {

// Runs a step of the test from inside a frame, once.
struct Once : Behaviour {
  std::function<void()> run;
  void Update() override {
    if (run) std::exchange(run, nullptr)();
  }
};

// How a falling ball leaves its scene for the root that survives loads, where the floor is.
struct Move {
  const char* name;
  bool underKeeper;     // parented under a survivor instead of kept itself
  bool refilled;        // as many objects made in the old scene that frame as left it
  bool loadSameFrame;   // the old scene unloaded at the end of that frame
  bool shapeOnChild;    // its collider on a child object, its body and listener on the ball
};
void PrintTo(const Move& m, std::ostream* os) { *os << m.name; }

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
  auto& shape = m.shapeOnChild ? GameObject::Create("shape") : ball;
  if (m.shapeOnChild) shape.transform.SetParent(&ball.transform, false);
  auto& collider = shape.AddComponent<CircleCollider2D>();
  collider.SetRadius(0.5f);
  ball.AddComponent<ContactLog2D>(log);
  rt.RunFrames(3);  // falling in the first scene's world

  auto load = [&rt] { rt.scenes.LoadSceneFrom("next", [](Scene&) {}); };
  keeper.AddComponent<Once>().run = [&] {
    if (m.underKeeper)
      ball.transform.SetParent(&keeper.transform);
    else
      DontDestroyOnLoad(ball);
    for (int i = 0; m.refilled && i < (m.shapeOnChild ? 2 : 1); ++i) GameObject::Create("newcomer");
    if (m.loadSameFrame) load();
  };
  rt.Tick();
  if (!m.loadSameFrame) load();
  rt.RunFrames(120);

  // It fell on, landed on the survivors' floor, and queries find it there.
  EXPECT_NEAR(ball.transform.Position().y, 1.0f, 0.05f) << m.name;
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), &collider) << m.name;
  ASSERT_EQ(log.size(), 1u) << m.name << ::testing::PrintToString(log);
  EXPECT_EQ(log[0].rfind("ball:CollisionEnter:floor@", 0), 0u) << m.name;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SceneMove2DTest,
    ::testing::Values(Move{"kept", false, false, false, false},
                      Move{"kept while the old scene is refilled", false, true, false, false},
                      Move{"parented while the old scene is refilled", true, true, false, false},
                      Move{"kept and the old scene unloaded that frame", false, false, true, false},
                      Move{"kept with its collider on a child, the old scene refilled", false, true, false, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
