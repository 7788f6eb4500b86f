#pragma once
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/math/vector3.h"
#include "engine/pathfinding/path.h"
#include "engine/pathfinding/seeker.h"

namespace engine {

// The runtime's queue of path requests, answered in request order at the start of each frame. Requests made by a
// callback wait for the next frame. Buffers are kept from frame to frame, so answering allocates nothing once they
// have grown.
class PathRequests : public RuntimeSystem {
 public:
  explicit PathRequests(Runtime& rt) {}
  static PathRequests& Current() { return Rt().System<PathRequests>(); }

  void Add(Seeker& seeker, Vector3 start, Vector3 end, Seeker::Callback onComplete);
  size_t Pending() const { return pending_.size(); }

  void BeginFrame() override;

 private:
  struct Request {
    Ref<Seeker> seeker;
    Vector3 start, end;
    Seeker::Callback onComplete;
  };
  RecycledVector<Request> pending_;
  RecycledVector<Request> answering_;
  Path result_;
};

}  // namespace engine
