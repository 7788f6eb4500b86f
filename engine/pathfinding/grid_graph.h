#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/pathfinding/path.h"

namespace engine {

// A walkable graph of square nodes on a grid, four-connected, anchored at its object's world position: node (x, y)
// spans [origin + (x, y) * nodeSize, + nodeSize). Searches are breadth-first over the walkable nodes and use buffers
// sized with the graph, so a search allocates nothing once the result's lists have grown to the graph's size.
class GridGraph : public Component {
 public:
  // Bounds a graph so that a search stays cheap whatever the scene asks for.
  static constexpr int kMaxSide = 1024;

  float nodeSize = 1;

  // Every node unwalkable; sides are clamped to [0, kMaxSide].
  void SetSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Out-of-range nodes are ignored (setting) or unwalkable (reading).
  void SetWalkable(int x, int y, bool walkable);
  bool IsWalkable(int x, int y) const;

  // The node holding a world point; false outside the graph.
  bool NodeAt(Vector3 world, int& x, int& y) const;
  Vector3 NodeCenter(int x, int y) const;
  int32_t Index(int x, int y) const { return y * width_ + x; }

  // The path from start to end. A start off the walkable nodes begins at the walkable node nearest to it; an end
  // that cannot be reached is replaced by the reachable node nearest to it. Without any walkable node the result is
  // an error.
  void Search(Vector3 start, Vector3 end, Path& out) const;

 private:
  int32_t NearestWalkable(Vector3 point) const;
  Vector3 CenterOf(int32_t index) const { return NodeCenter(index % width_, index / width_); }
  float SqrDistanceTo(int32_t index, Vector3 point) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> walkable_;
  // Search scratch: visit marks by search number, parents, and the breadth-first order (the queue).
  mutable std::vector<uint32_t> visited_;
  mutable std::vector<int32_t> parent_;
  mutable std::vector<int32_t> order_;
  mutable uint32_t searchNumber_ = 0;
};

}  // namespace engine
