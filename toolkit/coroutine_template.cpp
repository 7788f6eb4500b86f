#include "toolkit/coroutine_template.h"

#include "engine/core/log.h"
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

CoroutineItem WaitAndDoCoroutine(engine::Behaviour& behaviour, float time, Action action) {
  return CoroutineItem(behaviour, [time, action = std::move(action)] { return WaitAndDo(time, action); }, true);
}

CoroutineItem WaitAndDoCoroutineUnscaled(engine::Behaviour& behaviour, float time, Action action) {
  return CoroutineItem(behaviour, [time, action = std::move(action)] { return WaitAndDoUnscaled(time, action); },
                       true);
}

CoroutineItem DoAfterNextFrameCoroutine(engine::Behaviour& behaviour, Action action) {
  return CoroutineItem(behaviour, [action = std::move(action)] { return DoAfterNextFrame(action); }, true);
}

}  // namespace CoroutineTemplate
