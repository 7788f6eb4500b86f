#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/path.h"

namespace engine {

// Asks a walkable graph for paths on behalf of its object. Every request is answered once, by its callback, at the
// start of a later frame, in the order the requests were made (a seeker destroyed meanwhile gets no answer). The
// result passed to the callback lives until the callback returns.
class Seeker : public Component {
 public:
  using Callback = std::function<void(const Path&)>;

  // The graph searched; when empty, the first graph of the seeker's scene (none found: an error result).
  Ref<GridGraph> graph;

  void StartPath(Vector3 start, Vector3 end, Callback onComplete);
  // Requests made and not yet answered.
  int PendingRequests() const { return pending_; }

 private:
  friend class PathRequests;
  GridGraph* Graph();
  int pending_ = 0;
};

}  // namespace engine
