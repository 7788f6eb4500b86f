/*
 * Hands path requests to the runtime's queue and picks the graph when each is answered, keeping
 * the first one found in the scene so that later answers skip the scan.
 */
#include "engine/pathfinding/seeker.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/pathfinding/path_requests.h"

namespace engine {

void Seeker::StartPath(Vector3 start, Vector3 end, Callback onComplete) {
  ++pending_;
  PathRequests::Current().Add(*this, start, end, std::move(onComplete));
}

GridGraph* Seeker::Graph() {
  if (GridGraph* g = graph.Get()) return g;
  for (const auto& obj : gameObject.GetScene().Objects())
    if (auto* g = obj->GetComponent<GridGraph>()) {
      graph = g;
      return g;
    }
  return nullptr;
}

}  // namespace engine
