// What the scene's values must give: a maze that can be played through, chasers that catch a waiting hero, and
// boards a person can clear.
#include <typeinfo>

#include "engine/pathfinding/grid_graph.h"
#include "games/maze_chase/maze_layout.h"
#include "games/maze_chase/scene_values.h"
#include "games/maze_chase/tests/maze_chase_match.h"
#include "games/maze_chase/wux_p_grid.h"

namespace {

TEST_F(MazeMatch, EveryPickupAndFleePointCanBeReachedFromTheHerosStart) {
  Launch();
  engine::GridGraph& graph = *engine::FindObjectOfType<engine::GridGraph>();
  const engine::Vector3 start = Hero().transform.Position();
  EXPECT_EQ(maze_layout::Cell(static_cast<int>(start.x), static_cast<int>(start.y)), 'P');  // no boost, no zone
  engine::Path path;
  auto reached = [&](engine::Vector3 at) {
    graph.Search(start, at, path);
    return !path.error && path.vectorPath.back() == at;
  };
  for (auto* list : {&Board().collectables, &Board().collectablesBoost})
    for (auto& p : *list) EXPECT_TRUE(reached(p->transform.Position())) << p->transform.Position().x;
  for (const engine::Vector3& point : Hub().Grid()->runPoints) EXPECT_TRUE(reached(point)) << point.x << "," << point.y;
  for (auto& e : Enemies().controllers) {
    EXPECT_TRUE(reached(e->transform.Position()));  // the pen's door
    for (auto& p : e->scalerPoints) EXPECT_TRUE(reached(p->Position() + engine::Vector3{0.5f, 0.5f, 0}));
  }
  // The editor step's corridor centres: one per walkable cell.
  size_t walkable = 0;
  for (int y = 0; y < graph.Height(); ++y)
    for (int x = 0; x < graph.Width(); ++x) walkable += graph.IsWalkable(x, y) ? 1 : 0;
  EXPECT_EQ(Hub().Grid()->roadTilesPosition.size(), walkable);
}

TEST_F(MazeMatch, AChasingEnemyCatchesAHeroThatWaits) {
  StartChallenge();
  // The hero stops at the end of the corridor it was sent down; red is sent after it at once.
  rt.RunSeconds(3);
  WUX_P_EnemyController& red = *Enemies().controllers[0];
  red.SetCurrentState(red.Build<WUX_P_ChaseState>());
  ASSERT_TRUE(RunUntil([&] { return Hub().playerHP < 3; }, 20));
  EXPECT_TRUE(Is<WUX_P_PlayerGhosInState>(Hero().CurrentState()));
}

TEST_F(MazeMatch, APersonClearsTheFirstBoard) {
  Launch();
  Command("challenge|c1|150");
  Autoplay();
  ASSERT_TRUE(RunUntil([&] { return Board().CurrentLevel() >= 2 || !EndTexts().empty(); }, 300));
  EXPECT_EQ(Board().CurrentLevel(), 2);
  EXPECT_TRUE(EndTexts().empty());
}

}  // namespace
