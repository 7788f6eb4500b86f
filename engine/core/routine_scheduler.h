#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;

// Runs the routines of one runtime, in the order they were started.
class RoutineScheduler {
 public:
  RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  Coroutine Start(Component& owner, Routine routine);
  void Stop(Coroutine handle);
  void StopAll(const Component& owner);
  bool IsRunning(Coroutine handle) const;
  size_t RunningCount() const;

  // Frame phases.
  void ResumeFrameWaits();  // frame, scaled, real and condition waits
  void ResumeEndOfFrame();
  void ResumeFixed();
  // Frees finished routines; the runtime calls it where no routine runs.
  void Compact();

 private:
  struct Task;
  void Resume(Task& task);
  void Finish(Task& task);
  bool Due(const Task& task, WaitKind phase) const;
  void RunPass(WaitKind phase);
  friend void detail::SuspendCurrent(std::coroutine_handle<>, WaitKind, double, detail::WaitTest, void*);

  std::vector<std::unique_ptr<Task>> tasks_;
  uint64_t nextId_ = 1;
  int64_t fixedSteps_ = 0;
  int passDepth_ = 0;
  bool anyFinished_ = false;
};

}  // namespace engine
