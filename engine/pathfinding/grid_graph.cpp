/*
 * Answers path queries on a flat, row-major grid: world points become cells, a flood of the
 * walkable cells spreads from the start one step at a time, and parent links are followed back
 * from the goal to give nodes and waypoints. SetSize has to come before SetWalkable, since it
 * allocates the map as well as the scratch arrays that searches reuse. Search is const yet writes
 * those arrays, so two searches of one graph must not run at the same time.
 */
#include "engine/pathfinding/grid_graph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

void GridGraph::SetSize(int width, int height) {
  width_ = std::clamp(width, 0, kMaxSide);
  height_ = std::clamp(height, 0, kMaxSide);
  const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  walkable_.assign(count, 0);
  visited_.assign(count, 0);
  parent_.assign(count, -1);
  order_.assign(count, -1);
  // The marks were just zeroed and the first search uses number 1, so no node looks visited to it.
  searchNumber_ = 0;
}

void GridGraph::SetWalkable(int x, int y, bool walkable) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  walkable_[static_cast<size_t>(Index(x, y))] = walkable ? 1 : 0;
}

bool GridGraph::IsWalkable(int x, int y) const {
  return x >= 0 && y >= 0 && x < width_ && y < height_ && walkable_[static_cast<size_t>(Index(x, y))] != 0;
}

bool GridGraph::NodeAt(Vector3 world, int& x, int& y) const {
  if (nodeSize <= 0) return false;
  const Vector3 local = world - transform.Position();
  // Floor, not truncation, keeps points just below the origin outside: with nodeSize 2, local x 5
  // gives column 2, while -0.5 gives -1 where a plain cast would give 0.
  const float fx = std::floor(local.x / nodeSize);
  const float fy = std::floor(local.y / nodeSize);
  // The negated test also turns away NaN, and it runs before the casts because converting a float
  // beyond int's range is undefined.
  if (!(fx >= 0 && fy >= 0 && fx < static_cast<float>(width_) && fy < static_cast<float>(height_))) return false;
  x = static_cast<int>(fx);
  y = static_cast<int>(fy);
  return true;
}

Vector3 GridGraph::NodeCenter(int x, int y) const {
  const Vector3 origin = transform.Position();
  return {origin.x + (static_cast<float>(x) + 0.5f) * nodeSize, origin.y + (static_cast<float>(y) + 0.5f) * nodeSize,
          origin.z};
}

float GridGraph::SqrDistanceTo(int32_t index, Vector3 point) const {
  const Vector3 c = CenterOf(index);
  const float dx = c.x - point.x, dy = c.y - point.y;
  return dx * dx + dy * dy;
}

int32_t GridGraph::NearestWalkable(Vector3 point) const {
  int x = 0, y = 0;
  if (NodeAt(point, x, y) && IsWalkable(x, y)) return Index(x, y);
  int32_t best = -1;
  float bestDistance = 0;
  const int32_t count = width_ * height_;
  for (int32_t i = 0; i < count; ++i) {
    if (!walkable_[static_cast<size_t>(i)]) continue;
    const float d = SqrDistanceTo(i, point);
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void GridGraph::Search(Vector3 start, Vector3 end, Path& out) const {
  out.error = false;
  out.nodes.clear();
  out.vectorPath.clear();
  // Room for the longest path there can be, so answering never allocates once a result has been used.
  const size_t count = walkable_.size();
  out.nodes.reserve(count);
  out.vectorPath.reserve(count + 1);
  const int32_t from = NearestWalkable(start);
  if (from < 0) {
    out.error = true;
    return;
  }
  // When the counter wraps to 0, marks left by old searches could match new numbers, so they are
  // wiped and counting restarts at 1.
  if (++searchNumber_ == 0) {
    std::fill(visited_.begin(), visited_.end(), 0u);
    searchNumber_ = 1;
  }
  // Breadth first: on a grid of equal steps it finds a shortest path.
  size_t head = 0, tail = 0;
  order_[tail++] = from;
  visited_[static_cast<size_t>(from)] = searchNumber_;
  parent_[static_cast<size_t>(from)] = -1;
  int endX = 0, endY = 0;
  const bool endOnGraph = NodeAt(end, endX, endY);
  const int32_t endNode = endOnGraph ? Index(endX, endY) : -1;
  int32_t goal = -1;
  while (head < tail) {
    const int32_t at = order_[head++];
    if (at == endNode) {
      goal = at;
      break;
    }
    const int x = at % width_, y = at / width_;
    const int nx[4] = {x, x, x - 1, x + 1};
    const int ny[4] = {y + 1, y - 1, y, y};
    for (int k = 0; k < 4; ++k) {
      if (!IsWalkable(nx[k], ny[k])) continue;
      const int32_t next = Index(nx[k], ny[k]);
      if (visited_[static_cast<size_t>(next)] == searchNumber_) continue;
      // Marking a node when it is queued, not when it is taken out, lets it enter order_ only
      // once, so tail cannot pass the node count.
      visited_[static_cast<size_t>(next)] = searchNumber_;
      parent_[static_cast<size_t>(next)] = at;
      order_[tail++] = next;
    }
  }
  const bool reachedEnd = goal >= 0;
  if (!reachedEnd) {
    // The reachable node nearest to the end point; the first found wins a tie.
    float bestDistance = 0;
    // Without a goal the flood ran dry, so order_[0, tail) is exactly the reachable set; it holds
    // at least the start node, so a goal is always found.
    for (size_t i = 0; i < tail; ++i) {
      const float d = SqrDistanceTo(order_[i], end);
      if (goal < 0 || d < bestDistance) {
        goal = order_[i];
        bestDistance = d;
      }
    }
  }
  for (int32_t at = goal; at >= 0; at = parent_[static_cast<size_t>(at)]) out.nodes.push_back(at);
  std::reverse(out.nodes.begin(), out.nodes.end());
  out.vectorPath.push_back(start);
  // The first and last centres are left out because start and the final point stand in for them.
  // Writing i + 1 < size avoids unsigned underflow.
  for (size_t i = 1; i + 1 < out.nodes.size(); ++i) out.vectorPath.push_back(CenterOf(out.nodes[i]));
  out.vectorPath.push_back(reachedEnd ? end : CenterOf(goal));
}

}  // namespace engine
