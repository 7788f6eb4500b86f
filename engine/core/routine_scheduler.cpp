/*
 * Drives coroutines from wait to wait. Start wraps a routine in a task and resumes it at once; an
 * awaiter reached on the way calls SuspendCurrent, which finds the task through thread-local
 * pointers and records the wait there. Each phase of the frame then makes a pass over the tasks
 * and resumes those that are due. Ended tasks are only marked, so passes can keep their indices,
 * and Compact erases them later.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

struct RoutineScheduler::Task {
  uint64_t id;
  Component* owner;
  Routine routine;
  // The frame to resume next. While the routine awaits a nested one, this is the innermost
  // suspended frame, not the routine's own.
  std::coroutine_handle<> leaf;
  WaitKind kind = WaitKind::Frame;
  double until = 0;
  int64_t frame = 0;
  int64_t fixedStep = 0;
  detail::WaitTest test = nullptr;
  void* ctx = nullptr;
  bool running = false;
  bool finished = false;
  // A running frame can't be destroyed from inside itself, so Stop leaves this mark and Resume
  // finishes the task once control is back.
  bool stopRequested = false;

  static void* operator new(std::size_t size) { return RecycledAllocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { RecycledFree(p, size); }
};

namespace {
thread_local RoutineScheduler* currentScheduler = nullptr;
thread_local void* currentTask = nullptr;
}  // namespace

void detail::SuspendCurrent(std::coroutine_handle<> leaf, WaitKind kind, double seconds, WaitTest test, void* ctx) {
  auto* task = static_cast<RoutineScheduler::Task*>(currentTask);
  if (!task) return;  // awaited outside a started routine: it simply never resumes
  Runtime& rt = Rt();
  task->leaf = leaf;
  task->kind = kind;
  task->frame = rt.time.FrameCount();
  task->fixedStep = currentScheduler ? currentScheduler->fixedSteps_ : 0;
  task->test = test;
  task->ctx = ctx;
  if (kind == WaitKind::Scaled) task->until = rt.time.NowPrecise() + seconds;
  if (kind == WaitKind::Real) task->until = rt.time.RealtimeSinceStartup() + seconds;
}

// Room for a busy scene: routines start and end all through a match.
RoutineScheduler::RoutineScheduler() { tasks_.reserve(256); }

RoutineScheduler::~RoutineScheduler() {
  // Frames hold references into their owners: drop them while those still exist.
  tasks_.clear();
}

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  if (!owner.gameObject.ActiveInHierarchy() || !owner.IsAlive()) {
    Rt().log.Error("Coroutine couldn't be started because the game object '" + owner.gameObject.name +
                   "' is inactive");
    return {};
  }
  auto task = std::make_unique<Task>();
  task->id = nextId_++;
  task->owner = &owner;
  task->leaf = routine.Raw();
  task->routine = std::move(routine);
  // The task stays at its heap address even if nested starts make the vector grow, so this
  // reference outlives the push.
  Task& ref = *task;
  tasks_.push_back(std::move(task));
  ++owner.routineCount_;
  Resume(ref);
  return Coroutine(ref.id);
}

void RoutineScheduler::Resume(Task& task) {
  // A routine may start another while it runs, so the outer task is put back afterwards; its next
  // wait would otherwise be recorded on the wrong task.
  void* savedTask = currentTask;
  RoutineScheduler* savedScheduler = currentScheduler;
  currentTask = &task;
  currentScheduler = this;
  task.running = true;
  task.leaf.resume();
  task.running = false;
  currentTask = savedTask;
  currentScheduler = savedScheduler;
  if (task.routine.Done() || task.stopRequested) Finish(task);
}

void RoutineScheduler::Finish(Task& task) {
  if (task.finished) return;
  task.finished = true;
  anyFinished_ = true;
  --task.owner->routineCount_;
  // Read before the frame is released, because the exception lives in its promise.
  if (auto error = task.routine.Error()) Rt().ReportFailure("routine", error);
  if (!task.running) task.routine = Routine();
}

void RoutineScheduler::Stop(Coroutine handle) {
  for (auto& t : tasks_)
    if (t->id == handle.Id() && !t->finished) {
      if (t->running)
        t->stopRequested = true;
      else
        Finish(*t);
      return;
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (auto& t : tasks_)
    if (t->owner == &owner && !t->finished) {
      if (t->running)
        t->stopRequested = true;
      else
        Finish(*t);
    }
}

bool RoutineScheduler::IsRunning(Coroutine handle) const {
  for (auto& t : tasks_)
    if (t->id == handle.Id()) return !t->finished && !t->stopRequested;
  return false;
}

size_t RoutineScheduler::RunningCount() const {
  size_t n = 0;
  for (auto& t : tasks_) n += t->finished ? 0 : 1;
  return n;
}

bool RoutineScheduler::Due(const Task& t, WaitKind phase) const {
  const Time& time = Rt().time;
  switch (t.kind) {
    case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
    // ResumeFixed counts the step before its pass. A wait made while the count is 4 is due at 5;
    // one made during that pass records 5 and waits for 6.
    case WaitKind::Fixed: return phase == WaitKind::Fixed && t.fixedStep < fixedSteps_;
    default: break;
  }
  // A wait never ends in the frame that made it, so even a zero wait lasts until the next one.
  if (phase != WaitKind::Frame || t.frame >= time.FrameCount()) return false;
  switch (t.kind) {
    case WaitKind::Frame: return true;
    case WaitKind::Scaled: return time.NowPrecise() + 1e-7 >= t.until;
    case WaitKind::Real: return time.RealtimeSinceStartup() + 1e-7 >= t.until;
    case WaitKind::Until: return t.test(t.ctx);
    default: return false;
  }
}

void RoutineScheduler::RunPass(WaitKind phase) {
  ++passDepth_;
  // The count is fixed up front: routines started during the pass have already run to their first
  // wait and aren't visited. Access is by index because such starts may reallocate the vector.
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    Task& t = *tasks_[i];
    if (t.finished || t.running) continue;
    bool due;
    try {
      due = Due(t, phase);
    } catch (...) {
      Rt().ReportFailure("routine wait condition", std::current_exception());
      Finish(t);
      continue;
    }
    if (due) Resume(t);
  }
  --passDepth_;
}

void RoutineScheduler::ResumeFrameWaits() { RunPass(WaitKind::Frame); }
void RoutineScheduler::ResumeEndOfFrame() { RunPass(WaitKind::EndOfFrame); }
void RoutineScheduler::ResumeFixed() {
  ++fixedSteps_;
  RunPass(WaitKind::Fixed);
}

void RoutineScheduler::Compact() {
  // Erasing shifts the tasks, which would upset the indices of a pass in progress.
  if (!anyFinished_ || passDepth_ > 0) return;
  for (auto& t : tasks_)
    if (t->finished && !t->running) t->routine = Routine();
  std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->finished && !t->running; });
  anyFinished_ = false;
}

}  // namespace engine
