#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

// The result of one path search. On success the waypoints run from the requested start point through the centres
// of the nodes crossed to the end point (the requested one when its node was reached, else the centre of the
// reachable node nearest to it), so there are always at least two. On error both lists are empty.
struct Path {
  bool error = false;
  // Node indices of the graph, start node first.
  std::vector<int32_t> nodes;
  std::vector<Vector3> vectorPath;
};

}  // namespace engine
