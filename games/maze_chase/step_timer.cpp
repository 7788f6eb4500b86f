/*
 * Turns a wait into an absolute due time on the scaled or the real clock, the one Due later polls;
 * a new start replaces a pending wait.
 */
#include "games/maze_chase/step_timer.h"

#include "engine/core/runtime.h"

void StepTimer::Start(float seconds) {
  const engine::Time& time = engine::Rt().time;
  clock_ = Clock::Scaled;
  due_ = time.NowPrecise() + (seconds > 0 ? seconds : 0);
  startFrame_ = time.FrameCount();
  running_ = true;
}

void StepTimer::StartRealtime(float seconds) {
  const engine::Time& time = engine::Rt().time;
  clock_ = Clock::Real;
  due_ = time.RealtimeSinceStartup() + (seconds > 0 ? seconds : 0);
  startFrame_ = time.FrameCount();
  running_ = true;
}

bool StepTimer::Due() {
  if (!running_) return false;
  const engine::Time& time = engine::Rt().time;
  // Keeps a zero wait from coming due in the frame that started it.
  if (time.FrameCount() <= startFrame_) return false;
  const double now = clock_ == Clock::Scaled ? time.NowPrecise() : time.RealtimeSinceStartup();
  if (now < due_) return false;
  running_ = false;
  return true;
}
