#pragma once
#include <functional>

#include "toolkit/coroutine_item.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

// Delayed actions started on a behaviour; each returns the started item, through which the caller may stop it.
// An empty action logs an error when its wait ends and does nothing.
namespace CoroutineTemplate {

using Action = std::function<void()>;

// Scaled seconds; zero or less waits one frame.
CoroutineItem WaitAndDoCoroutine(engine::Behaviour& behaviour, float time, Action action);
// Real seconds, at least 0.001, whatever the time scale.
CoroutineItem WaitAndDoCoroutineUnscaled(engine::Behaviour& behaviour, float time, Action action);
CoroutineItem DoAfterNextFrameCoroutine(engine::Behaviour& behaviour, Action action);

engine::Routine WaitAndDo(float time, Action action);
engine::Routine WaitAndDoUnscaled(float time, Action action);
engine::Routine DoAfterNextFrame(Action action);

}  // namespace CoroutineTemplate
