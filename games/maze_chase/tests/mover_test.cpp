// The mover's swipe-to-target rule on small rooms: walls are unit boxes on the wall layer, the graph covers the
// free cells, and the requested target is read from the path the seeker answers with.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/tilemap/grid.h"
#include "games/maze_chase/wux_p_grid.h"
#include "games/maze_chase/wux_p_point_movement_controller.h"

namespace {

using engine::Vector2;
using engine::Vector3;
constexpr int kWallLayer = 20;

// Rows from the top; '#' a wall cell. `shift` moves every wall box by a float step, as a scene's rounding might.
struct Room {
  engine::Runtime rt;
  WUX_P_PointMovementController* mover = nullptr;

  Room(const std::vector<std::string>& rows, Vector2 shift = {}) {
    const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
    engine::GameObject& maze = engine::GameObject::Create("Maze");
    auto& layout = maze.AddComponent<engine::Grid>();
    auto& graph = maze.AddComponent<engine::GridGraph>();
    graph.SetSize(width, height);
    auto& grid = maze.AddComponent<WUX_P_Grid>();
    grid.grid = &layout;
    for (int r = 0; r < height; ++r)
      for (int x = 0; x < width; ++x) {
        const int y = height - 1 - r;
        if (rows[static_cast<size_t>(r)][static_cast<size_t>(x)] != '#') {
          graph.SetWalkable(x, y, true);
          continue;
        }
        engine::GameObject& wall = engine::GameObject::Create("Wall");
        wall.layer = kWallLayer;
        wall.transform.SetPosition({x + 0.5f + shift.x, y + 0.5f + shift.y, 0});
        wall.AddComponent<engine::BoxCollider2D>();
      }
    engine::GameObject& hero = engine::GameObject::Create("Hero");
    auto& body = hero.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0);
    auto& seeker = hero.AddComponent<engine::Seeker>();
    seeker.graph = &graph;
    mover = &hero.AddComponent<WUX_P_PointMovementController>();
    mover->rb = &body;
    mover->seeker = &seeker;
    mover->grid = &grid;
    mover->obstaclesLayer = 1 << kWallLayer;
    mover->clampXPostions = {0.5f, width - 0.5f};
    mover->clampYPostions = {0.5f, height - 0.5f};
    mover->Init();
  }

  // The target the swipe asked for, or none.
  bool Swipe(Vector2 from, Vector3 moving, Vector2 d, Vector3& target) {
    mover->transform.SetPosition({from.x, from.y, 0});
    mover->rb->SetPosition(from);
    mover->SetCurrentMoveDirection(moving);
    mover->hasPath = false;
    mover->CalculateInput(d);
    rt.Tick();
    if (!mover->hasPath) return false;
    target = mover->path.vectorPath.back();
    return true;
  }
};

// Free cells x 1..5, y 2..6: walls up to x = 0, from x = 6, up to y = 1 and from y = 7.
const std::vector<std::string> kClosed = {
    "##########", "##########", "#.....####", "#.....####", "#.....####",
    "#.....####", "#.....####", "##########", "##########",
};
// The same with a side corridor to the right at row 6.
const std::vector<std::string> kSideOpening = {
    "##########", "##########", "#........#", "#.....####", "#.....####",
    "#.....####", "#.....####", "##########", "##########",
};

struct Case {
  const char* what;
  const std::vector<std::string>* room;
  Vector2 from;
  Vector3 moving;
  Vector2 swipe;
  bool moves;
  Vector3 target;
};

TEST(CalculateInput, TurnsASwipeIntoTheLastFreeCellBeforeTheWall) {
  const float s20 = std::sin(20 * 3.14159265f / 180), c20 = std::cos(20 * 3.14159265f / 180);
  const Case cases[] = {
      {"right to the wall from x = 6", &kClosed, {2.5f, 4.5f}, {}, {1, 0}, true, {5.5f, 4.5f, 0}},
      {"left to the wall ending at x = 1", &kClosed, {2.5f, 4.5f}, {}, {-1, 0}, true, {1.5f, 4.5f, 0}},
      {"up to the wall from y = 7", &kClosed, {2.5f, 4.5f}, {}, {0, 1}, true, {2.5f, 6.5f, 0}},
      {"down to the wall ending at y = 2", &kClosed, {2.5f, 4.5f}, {}, {0, -1}, true, {2.5f, 2.5f, 0}},
      {"near wall, moving up: the first opening ahead", &kSideOpening, {5.5f, 4.5f}, {0, 1, 0}, {1, 0}, true,
       {8.5f, 6.5f, 0}},
      {"near wall, no opening within 2.5 cells", &kClosed, {5.5f, 4.5f}, {0, 1, 0}, {1, 0}, false, {}},
      {"near wall, the current direction again", &kClosed, {5.5f, 4.5f}, {1, 0, 0}, {1, 0}, false, {}},
      {"far wall, the current direction again", &kClosed, {2.5f, 4.5f}, {1, 0, 0}, {1, 0}, true, {5.5f, 4.5f, 0}},
      {"near wall, 20 degrees off", &kSideOpening, {5.5f, 4.5f}, {c20, s20, 0}, {1, 0}, false, {}},
      {"near wall, standing still", &kSideOpening, {5.5f, 4.5f}, {}, {1, 0}, false, {}},
  };
  for (const Case& c : cases) {
    Room room(*c.room);
    Vector3 target;
    const bool moved = room.Swipe(c.from, c.moving, c.swipe, target);
    EXPECT_EQ(moved, c.moves) << c.what;
    if (moved && c.moves) {
      EXPECT_EQ(target, c.target) << c.what;
    }
  }
}

TEST(CalculateInput, ProbesAlongTheCurrentDirectionAndRecordsTheirHits) {
  Room room(kSideOpening);
  Vector3 target;
  ASSERT_TRUE(room.Swipe({5.5f, 4.5f}, {0, 1, 0}, {1, 0}, target));
  // The ray from the hero, then probes from (5.5, 5.0), (5.5, 5.5), (5.5, 6.0) or (5.5, 6.5): the first that sees
  // far ends the search.
  ASSERT_GE(room.mover->hitPoints.size(), 4u);
  EXPECT_EQ(room.mover->hitPoints.front(), Vector3(6, 4.5f, 0));
  EXPECT_EQ(room.mover->hitPoints.back(), Vector3(9, room.mover->hitPoints.back().y, 0));

  room.mover->stepCount = 1;  // no probes at all
  EXPECT_FALSE(room.Swipe({5.5f, 4.5f}, {0, 1, 0}, {1, 0}, target));
  EXPECT_EQ(room.mover->hitPoints.size(), 1u);
}

TEST(CalculateInput, PullsATargetOutsideTheRangesOntoTheNearestAllowedCentre) {
  Room room(kClosed);
  room.mover->clampXPostions = {0.5f, 3.5f};
  room.mover->clampYPostions = {3.5f, 5.5f};
  Vector3 target;
  ASSERT_TRUE(room.Swipe({2.5f, 4.5f}, {}, {1, 0}, target));
  EXPECT_EQ(target, Vector3(3.5f, 4.5f, 0));
  ASSERT_TRUE(room.Swipe({2.5f, 4.5f}, {}, {0, -1}, target));
  EXPECT_EQ(target, Vector3(2.5f, 3.5f, 0));
}

// A wall face a float step off its cell boundary neither loses a cell nor puts the target inside the wall.
TEST(CalculateInput, SnapsAHitToTheCellBoundaryItLiesOn) {
  const float step = 4e-6f;
  struct Shifted {
    Vector2 shift, swipe;
    Vector3 target;
  };
  const Shifted cases[] = {
      {{-step, 0}, {1, 0}, {5.5f, 4.5f, 0}},   // the right wall's face just short of x = 6
      {{-step, 0}, {-1, 0}, {1.5f, 4.5f, 0}},  // the left wall's face just short of x = 1 (inside the wall's cell)
      {{0, -step}, {0, 1}, {2.5f, 6.5f, 0}},
      {{0, -step}, {0, -1}, {2.5f, 2.5f, 0}},
      {{step, step}, {1, 0}, {5.5f, 4.5f, 0}},
      {{step, step}, {-1, 0}, {1.5f, 4.5f, 0}},
  };
  for (const Shifted& c : cases) {
    Room room(kClosed, c.shift);
    Vector3 target;
    ASSERT_TRUE(room.Swipe({2.5f, 4.5f}, {}, c.swipe, target)) << c.shift.x << "," << c.shift.y;
    EXPECT_EQ(target, c.target) << c.shift.x << "," << c.shift.y << " swipe " << c.swipe.x << "," << c.swipe.y;
  }
}

TEST(PointMovement, IgnoresAnErrorResultAndReportsTheEndOfEachPathOnce) {
  Room room(kClosed);
  WUX_P_PointMovementController& mover = *room.mover;
  int ends = 0;
  mover.OnEndPath.Add([&] { ++ends; });
  mover.speed = 10;
  mover.nextWayPointDistance = 0.3f;
  room.mover->rb->SetPosition({2.5f, 4.5f});
  mover.SetTargetPoint({2.5f, 4.5f, 0});  // where it already stands: a path of two waypoints still ends
  room.rt.Tick();
  for (int step = 0; step < 5; ++step) mover.DoFixedUpdate();
  EXPECT_EQ(ends, 1);
  const auto kept = mover.path.vectorPath;
  engine::Path failed;
  failed.error = true;
  mover.OnPathComplete(failed);
  EXPECT_EQ(mover.path.vectorPath, kept);
}

}  // namespace
