#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

// The handle of one timed action started on a behaviour. A routine can run only once, so the item keeps the way to
// make it: a copy (and a second Start) runs a fresh one.
class CoroutineItem {
 public:
  using RoutineFactory = std::function<engine::Routine()>;

  CoroutineItem() = default;
  CoroutineItem(engine::Behaviour& owner, RoutineFactory routine, bool start);
  CoroutineItem(engine::Behaviour* owner, RoutineFactory routine, bool start);
  // Copying and assigning keep the running handle, so an item stored in a field or a map still stops its routine.
  CoroutineItem(const CoroutineItem&) = default;
  CoroutineItem& operator=(const CoroutineItem&) = default;
  CoroutineItem(CoroutineItem&&) = default;
  CoroutineItem& operator=(CoroutineItem&&) = default;
  virtual ~CoroutineItem() = default;

  // A new item with the same owner and routine but no running handle; it is not started.
  static CoroutineItem CopyOf(const CoroutineItem& other);

  virtual void Start();
  // Stops the running routine; the handle keeps its value. Stopping a finished or never-started item does nothing.
  void Stop();

  engine::Coroutine Running() const { return running_; }
  bool IsRunning() const { return running_.IsRunning(); }

 private:
  engine::Ref<engine::Behaviour> owner_;
  engine::Coroutine running_;
  RoutineFactory routine_;
};
