/*
 * Keeps the clock of a tween and turns time into rendered positions, loop counts and callbacks.
 * Update spends the delay first, then EnsureStarted runs Startup once, and Goto moves the
 * playhead, calling the subclass through RenderLoop. GotoEnd takes the same road to the finish,
 * while Rewind clears progress but keeps the start values. A callback may kill the tween or a
 * sequence above it, so the result of Fire, or Dead itself, decides whether a step goes on.
 */
#include "engine/tween/detail/tween_base.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/tween/detail/sequence_tween.h"
#include "engine/tween/tween_manager.h"

namespace engine::detail {
namespace {
constexpr double kEpsilon = 1e-7;
// Past this many loops in one step the loops between are counted, not played.
constexpr double kMaxLoopsPlayed = 1000;
constexpr int kMaxStepCallbacks = 1000;
}  // namespace

// Endless loops count as one pass: delay 1 and duration 2 give 3 with loops at -1, and 7 with
// loops at 3.
double TweenBase::FullLength() const { return delay + duration * std::max(loops, 1); }

bool TweenBase::Dead() const {
  // Walking up the parents lets a killed sequence stop its children without setting the flag on
  // each of them.
  for (const TweenBase* t = this; t; t = t->parent)
    if (t->killed) return true;
  return false;
}

bool TweenBase::FireFunction(TweenCallback& f) {
  if (f) {
    // Moved out for the call, so that the callback may replace itself.
    TweenCallback running = std::move(f);
    try {
      running();
    } catch (...) {
      if (manager) manager->Rt().ReportFailure("tween callback", std::current_exception());
    }
    // Put back only when the slot is still empty, so a replacement set during the call survives.
    if (!f) f = std::move(running);
  }
  return !Dead();
}

bool TweenBase::Fire(Callback which) {
  if (which == kKill) {
    if (extras) FireFunction(extras->callbacks[kKill]);
    return false;
  }
  if (which == kComplete) {
    // Once per play, even when a callback completes the tween from inside its own update.
    if (completeFired) return !Dead();
    completeFired = true;
  }
  return extras ? FireFunction(extras->callbacks[which]) : !Dead();
}

void TweenBase::Kill(bool fireKillCallback) {
  if (killed) return;
  // Set before the kill callback runs, so a Kill made from inside that callback returns at once.
  killed = true;
  playing = false;
  if (manager) manager->MarkDirty();
  if (fireKillCallback) Fire(kKill);
}

bool TweenBase::EnsureStarted(bool fireCallbacks) {
  if (started) return !Dead();
  if (TargetDead()) {
    Kill(false);
    return false;
  }
  // Set before Startup and the start callback, so that a nested call does not read the start
  // values a second time.
  started = true;
  if (!Startup()) {
    Kill(false);
    return false;
  }
  return fireCallbacks ? Fire(kStart) : true;
}

void TweenBase::Update(double dt) {
  // A tween with a parent is skipped because its sequence moves it.
  if (killed || !playing || complete || parent) return;
  if (TargetDead()) {
    Kill(false);
    return;
  }
  if (delayElapsed + kEpsilon < delay) {
    delayElapsed += dt;
    if (delayElapsed + kEpsilon < delay) return;
    // The part of the frame beyond the delay is played at once: delay 0.5, 0.4 already waited and
    // dt 0.3 leave about 0.2 for Goto.
    dt = std::max(0.0, delayElapsed - delay);
    delayElapsed = delay;
  }
  if (!EnsureStarted(true)) return;
  Goto(elapsed + dt, true);
  if (complete && autoKill) Kill(true);
}

float TweenBase::EasedProgress(double position) const {
  // A zero duration counts as finished, which lets Goto render the end by passing position 0.
  float raw = duration > 0 ? static_cast<float>(std::clamp(position / duration, 0.0, 1.0)) : 1.0f;
  if (const AnimationCurve* curve = EaseCurve()) {
    float last = curve->LastKeyTime();
    // The curve is stretched over its own keys: progress 0.5 with the last key at 2 reads the
    // curve at 1.
    return curve->Evaluate(raw * (last > 0 ? last : 1.0f));
  }
  return Easing::Evaluate(ease, raw, overshoot, period);
}

void TweenBase::RenderLoop(double position, int loopIndex) {
  // Odd loops run backwards: with duration 2, position 0.5 of loop 1 is rendered as 1.5.
  if (loopType == LoopType::Yoyo && (loopIndex & 1)) position = duration - position;
  Render(position, loopIndex);
}

void TweenBase::Rewind() {
  completeFired = false;
  completedLoops = 0;
  complete = false;
  elapsed = 0;
}

void TweenBase::Goto(double target, bool fireCallbacks) {
  if (target < 0) target = 0;
  if (target + kEpsilon < elapsed) {
    // Going back means replaying silently from loop 0 up to the target.
    Rewind();
    fireCallbacks = false;
  }
  const int total = loops < 0 ? -1 : std::max(loops, 1);
  if (duration <= 0) {
    if (complete) return;
    RenderLoop(0, 0);
    completedLoops = total < 0 ? 1 : total;
    complete = true;
    elapsed = 0;
    if (fireCallbacks && Fire(kUpdate) && Fire(kStepComplete)) Fire(kComplete);
    return;
  }
  if (complete) return;
  int crossed = 0;
  double ahead = (target - completedLoops * duration) / duration;
  if (ahead > kMaxLoopsPlayed && !IsSequence()) {
    int jump = static_cast<int>(ahead) - 1;
    // Leaves the last loop unskipped, so completion still goes through the loop below.
    if (total >= 0) jump = std::min(jump, total - 1 - completedLoops);
    if (jump > 0) {
      completedLoops += jump;
      crossed += jump;
    }
  }
  elapsed = target;
  while (true) {
    const double loopEnd = (completedLoops + 1) * duration;
    // With duration 1, a move from 0 to 2.5 renders loops 0 and 1 at their ends, then loop 2 at
    // 0.5. The epsilon lets a time that rounding left just short of the boundary count as reaching
    // it.
    if (target + kEpsilon >= loopEnd) {
      RenderLoop(duration, completedLoops);
      if (Dead()) return;
      ++completedLoops;
      ++crossed;
      if (total >= 0 && completedLoops >= total) {
        complete = true;
        elapsed = completedLoops * duration;
        break;
      }
      // A loop that ends before this step's last one reports at its boundary, before the next one plays.
      --crossed;
      if (fireCallbacks && !Fire(kStepComplete)) return;
      OnLoopStart(completedLoops);
      if (Dead()) return;
      if (crossed > kMaxLoopsPlayed) {
        // Sequences of tiny loops: give up on the rest of this step.
        elapsed = completedLoops * duration;
        break;
      }
      continue;
    }
    RenderLoop(target - completedLoops * duration, completedLoops);
    break;
  }
  if (!fireCallbacks || Dead()) return;
  if (!Fire(kUpdate)) return;
  // The final loop reports here, after the update callback and before the complete one.
  for (int i = 0; i < crossed && i < kMaxStepCallbacks; ++i)
    if (!Fire(kStepComplete)) return;
  if (complete) Fire(kComplete);
}

void TweenBase::GotoEnd(bool fireCallbacks) {
  if (!EnsureStarted(fireCallbacks) || complete) return;
  // Endless loops have no last one, so the current loop is finished instead: duration 2 with 3
  // loops done ends at elapsed 8.
  if (loops < 0 && duration > 0) {
    RenderLoop(duration, completedLoops);
    ++completedLoops;
    complete = true;
    elapsed = completedLoops * duration;
    if (fireCallbacks && !Dead() && Fire(kUpdate) && Fire(kStepComplete)) Fire(kComplete);
    return;
  }
  Goto(duration * std::max(loops, 1), fireCallbacks);
}

}  // namespace engine::detail
