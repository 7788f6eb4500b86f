/*
 * Builds delayed actions as coroutines that wait and then pass their action to Run. The functions
 * that take a behaviour wrap such a routine in a Remake and return a CoroutineItem that has
 * already been told to start. The item keeps the Remake, so starting it again repeats the same
 * wait and action.
 */
#include "toolkit/coroutine_template.h"

#include "engine/core/log.h"
#include "engine/core/recycled_memory.h"
#include "engine/core/runtime.h"

namespace CoroutineTemplate {
namespace {
void Run(const Action& action, const char* who) {
  if (!action) {
    engine::Debug::LogError(std::string("CoroutineTemplate.") + who + ": no action to run");
    return;
  }
  action();
}
}  // namespace

// The action is taken by value because it must live in the coroutine's frame across the wait; a
// reference to the caller's object could dangle by then.
engine::Routine WaitAndDo(float time, Action action) {
  if (time > 0)
    co_await engine::WaitForSeconds(time);
  else
    co_await engine::NextFrame();
  Run(action, "WaitAndDo");
}

engine::Routine WaitAndDoUnscaled(float time, Action action) {
  co_await engine::WaitForSecondsRealtime(time > 0.001f ? time : 0.001f);
  Run(action, "WaitAndDoUnscaled");
}

engine::Routine DoAfterNextFrame(Action action) {
  co_await engine::NextFrame();
  Run(action, "DoAfterNextFrame");
}

namespace {
// How an item remakes its routine. Too big for std::function's own buffer, so it lives on the heap; actions start
// while a match plays, so that memory is recycled.
struct Remake {
  engine::Routine (*make)(float, Action);
  float time;
  Action action;
  // Hands over a copy of the action and keeps its own, so the factory can be called more than
  // once.
  engine::Routine operator()() const { return make(time, action); }
  static void* operator new(std::size_t size) { return engine::RecycledAllocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { engine::RecycledFree(p, size); }
};
// Takes a float it does not use, to fit the signature of Remake::make; the 0 passed by
// DoAfterNextFrameCoroutine is therefore never read.
engine::Routine AfterNextFrame(float, Action action) { return DoAfterNextFrame(std::move(action)); }
}  // namespace

CoroutineItem WaitAndDoCoroutine(engine::Behaviour& behaviour, float time, Action action) {
  return CoroutineItem(behaviour, Remake{&WaitAndDo, time, std::move(action)}, true);
}

CoroutineItem WaitAndDoCoroutineUnscaled(engine::Behaviour& behaviour, float time, Action action) {
  return CoroutineItem(behaviour, Remake{&WaitAndDoUnscaled, time, std::move(action)}, true);
}

CoroutineItem DoAfterNextFrameCoroutine(engine::Behaviour& behaviour, Action action) {
  return CoroutineItem(behaviour, Remake{&AfterNextFrame, 0, std::move(action)}, true);
}

}  // namespace CoroutineTemplate
