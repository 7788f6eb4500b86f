/*
 * Queues path requests and answers them in batches. The queue is swapped aside first, so a request
 * added by a callback goes into the other list and is not answered in the same pass.
 */
#include "engine/pathfinding/path_requests.h"

#include <exception>

namespace engine {

void PathRequests::Add(Seeker& seeker, Vector3 start, Vector3 end, Seeker::Callback onComplete) {
  pending_.push_back({&seeker, start, end, std::move(onComplete)});
}

void PathRequests::BeginFrame() {
  if (pending_.empty()) return;
  answering_.swap(pending_);
  for (Request& r : answering_) {
    Seeker* seeker = r.seeker.Get();
    if (!seeker) continue;
    // Lowered before the callback runs, so the callback no longer sees its own request as pending.
    --seeker->pending_;
    if (GridGraph* graph = seeker->Graph()) {
      graph->Search(r.start, r.end, result_);
    } else {
      result_.error = true;
      result_.nodes.clear();
      result_.vectorPath.clear();
    }
    if (!r.onComplete) continue;
    try {
      r.onComplete(result_);
    } catch (...) {
      // A throwing callback is reported here and the remaining requests still get their answers.
      Rt().ReportFailure("path callback", std::current_exception());
    }
  }
  answering_.clear();
}

}  // namespace engine
