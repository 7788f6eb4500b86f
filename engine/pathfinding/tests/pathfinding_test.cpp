/*
 * Checks grid searches directly, then the same searches made through seekers and the frame tick.
 * Maps are drawn as rows of text, and each test makes its own Runtime before any object. Expected
 * nodes and waypoints follow from the drawn map, so editing it changes the numbers in several
 * tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/path_requests.h"
#include "engine/pathfinding/seeker.h"

namespace engine {
namespace {

// Rows from the top; '#' is blocked. The graph's origin is at (0, 0), unit nodes.
GridGraph& MakeGraph(const std::vector<std::string>& rows) {
  auto& graph = GameObject::Create("Graph").AddComponent<GridGraph>();
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(rows[0].size());
  graph.SetSize(width, height);
  // Text runs downward while y runs upward, so rows are flipped: with four rows, r = 0 fills y =
  // 3. No row may be shorter than the first, which sets the width.
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x) graph.SetWalkable(x, height - 1 - r, rows[static_cast<size_t>(r)][static_cast<size_t>(x)] != '#');
  return graph;
}

// Column 4 is blocked in every row, so the left room (x 0 to 3) and the right room (x 5 to 8) are
// not connected.
const std::vector<std::string> kRooms = {
    "....#....",
    ".##.#.##.",
    ".#..#..#.",
    "....#....",
};

TEST(GridGraph, FindsAShortestPathThroughNodeCentres) {
  Runtime rt;
  GridGraph& graph = MakeGraph(kRooms);
  Path path;
  graph.Search({0.2f, 0.3f, 0}, {3.5f, 1.5f, 0}, path);
  ASSERT_FALSE(path.error);
  // Four steps from (0, 0) to (3, 1); every step joins neighbouring node centres.
  EXPECT_EQ(path.nodes.size(), 5u);
  // The start point, the centres of the three nodes between, and the end point.
  ASSERT_EQ(path.vectorPath.size(), 5u);
  EXPECT_EQ(path.vectorPath.front(), Vector3(0.2f, 0.3f, 0));  // the start point itself
  EXPECT_EQ(path.vectorPath.back(), Vector3(3.5f, 1.5f, 0));
  // Begins at 1 because the start point is not a node centre, so the first leg need not have
  // length 1.
  for (size_t i = 1; i + 1 < path.vectorPath.size(); ++i) {
    const Vector3 step = path.vectorPath[i + 1] - path.vectorPath[i];
    EXPECT_FLOAT_EQ(step.magnitude(), 1) << i;
    EXPECT_TRUE(graph.IsWalkable(static_cast<int>(path.vectorPath[i].x), static_cast<int>(path.vectorPath[i].y)));
  }
}

TEST(GridGraph, ReplacesAnUnreachableEndByTheNearestReachableNode) {
  Runtime rt;
  GridGraph& graph = MakeGraph(kRooms);
  Path path;
  struct Case {
    Vector3 end;
    Vector3 reached;
  };
  // Reachability matters, not just distance: the wall node (4, 0) has walkable neighbours at
  // distance 1 on both sides, but only (3, 0) can be reached from the left room.
  const Case cases[] = {
      {{6.5f, 2.5f, 0}, {3.5f, 2.5f, 0}},   // the other room: across the wall column
      {{4.5f, 0.5f, 0}, {3.5f, 0.5f, 0}},   // inside the wall
      {{-7, 10, 0}, {0.5f, 3.5f, 0}},       // off the graph
  };
  for (const Case& c : cases) {
    graph.Search({0.5f, 0.5f, 0}, c.end, path);
    ASSERT_FALSE(path.error);
    EXPECT_EQ(path.vectorPath.back(), c.reached) << c.end.x << "," << c.end.y;
  }
}

TEST(GridGraph, AlwaysGivesTwoWaypointsAndStartsFromTheNearestWalkableNode) {
  Runtime rt;
  GridGraph& graph = MakeGraph(kRooms);
  Path path;
  graph.Search({1.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, path);  // to where it already is
  // With a single node there are no centres between, yet start and end are both still added, which
  // gives the two equal waypoints.
  EXPECT_EQ(path.nodes.size(), 1u);
  EXPECT_EQ(path.vectorPath, (std::vector<Vector3>{{1.5f, 0.5f, 0}, {1.5f, 0.5f, 0}}));
  // From x = 4.6 the centre at 5.5 is 0.9 away and the one at 3.5 is 1.1 away, so the search
  // starts in the right room.
  graph.Search({4.6f, 3.5f, 0}, {8.5f, 3.5f, 0}, path);  // starts inside the wall, nearest the right room
  ASSERT_FALSE(path.error);
  EXPECT_EQ(path.vectorPath.front(), Vector3(4.6f, 3.5f, 0));
  EXPECT_EQ(path.vectorPath.back(), Vector3(8.5f, 3.5f, 0));
  EXPECT_EQ(path.nodes.front(), graph.Index(5, 3));

  GridGraph& walls = MakeGraph({"###", "###"});
  // The path still holds the previous result, so this also shows that a failed search clears it.
  walls.Search({0.5f, 0.5f, 0}, {1.5f, 1.5f, 0}, path);
  EXPECT_TRUE(path.error);
  EXPECT_TRUE(path.vectorPath.empty());
}

TEST(Seeker, AnswersEveryRequestInALaterFrameInRequestOrder) {
  Runtime rt;
  // The returned graph is not assigned to either seeker; they find it by scanning the scene.
  MakeGraph(kRooms);
  GameObject& a = GameObject::Create("A");
  auto& first = a.AddComponent<Seeker>();
  auto& second = GameObject::Create("B").AddComponent<Seeker>();
  std::vector<std::string> answers;
  first.StartPath({0.5f, 0.5f, 0}, {3.5f, 3.5f, 0}, [&](const Path& p) { answers.push_back("a1 " + std::to_string(p.nodes.size())); });
  second.StartPath({0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, [&](const Path& p) {
    answers.push_back("b " + std::to_string(p.vectorPath.size()));
    // Asked from a callback: answered in the next frame.
    second.StartPath({0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, [&](const Path&) { answers.push_back("b2"); });
  });
  first.StartPath({0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, [&](const Path&) { answers.push_back("a2"); });
  EXPECT_EQ(first.PendingRequests(), 2);
  EXPECT_TRUE(answers.empty());
  rt.Tick();
  // Going from (0, 0) to (3, 3) takes six steps, hence 7 nodes. The request made inside b's
  // callback is absent until the second tick.
  EXPECT_EQ(answers, (std::vector<std::string>{"a1 7", "b 2", "a2"}));
  EXPECT_EQ(first.PendingRequests(), 0);
  rt.Tick();
  EXPECT_EQ(answers.back(), "b2");

  // A seeker destroyed before its answer gets none.
  first.StartPath({0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, [&](const Path&) { answers.push_back("late"); });
  // The request stays queued, but its seeker reference is now empty, so the tick skips it. The
  // variable first must not be used after this.
  rt.DestroyObjectNow(a);
  rt.Tick();
  EXPECT_NE(answers.back(), "late");
}

TEST(Seeker, ReportsAnErrorWithoutAGraph) {
  Runtime rt;
  auto& seeker = GameObject::Create("Lost").AddComponent<Seeker>();
  bool error = false;
  // The flag starts false, so it turns true only if the callback ran and got an error.
  seeker.StartPath({0, 0, 0}, {1, 1, 0}, [&](const Path& p) { error = p.error; });
  rt.Tick();
  EXPECT_TRUE(error);
}

}  // namespace
}  // namespace engine
