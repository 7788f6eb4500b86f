/*
 * Ties a routine factory to an owning behaviour: each successful Start calls the factory and hands
 * the fresh routine to the owner. Start replaces the handle without stopping an earlier routine,
 * so Stop reaches only the one started last.
 */
#include "toolkit/coroutine_item.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

CoroutineItem::CoroutineItem(engine::Behaviour& owner, RoutineFactory routine, bool start)
    : owner_(owner), routine_(std::move(routine)) {
  // Inside a constructor this runs CoroutineItem's own Start, not an override in a derived class.
  if (start) Start();
}

CoroutineItem::CoroutineItem(engine::Behaviour* owner, RoutineFactory routine, bool start)
    : owner_(owner), routine_(std::move(routine)) {
  if (start) Start();
}

CoroutineItem CoroutineItem::CopyOf(const CoroutineItem& other) {
  CoroutineItem copy;
  copy.owner_ = other.owner_;
  copy.routine_ = other.routine_;
  return copy;
}

void CoroutineItem::Start() {
  engine::Behaviour* owner = owner_.Get();
  if (!owner || !routine_) {
    engine::Debug::LogError("CoroutineItem.Start: no behaviour or no routine to start");
    return;
  }
  running_ = owner->StartCoroutine(routine_());
}

void CoroutineItem::Stop() {
  if (!running_.Valid()) return;
  if (engine::Behaviour* owner = owner_.Get()) owner->StopCoroutine(running_);
}
