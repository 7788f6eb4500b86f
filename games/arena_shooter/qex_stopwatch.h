/*
 * Runs a seconds counter whose event carries no value: listeners read ElapsedSeconds, which has
 * already advanced when OnUpdate fires.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

// Whole seconds of scaled play, one tick each.
class QEX_Stopwatch : public engine::MonoBehaviour {
 public:
  engine::Event<> OnUpdate;

  int ElapsedSeconds() const { return elapsedSeconds_; }
  void Init() { StartStopwatch(); }
  void StartStopwatch();
  // Keeps the count, so a later start continues from it.
  void StopStopwatch() { StopAllCoroutines(); }

 private:
  engine::Routine Tick();
  int elapsedSeconds_ = 0;
};
