/*
 * Adds up frame time while emitting; calling setEmit again mid-run does not extend it, since only
 * expiry zeroes the clock.
 */
#include "games/jumper/jump_trail_emit_jump.h"

#include "engine/core/runtime.h"

void JumpTrailEmitJump::setEmit() {
  isEmit = true;
  if (trail) trail->emitting = true;
}

void JumpTrailEmitJump::Update() {
  if (!isEmit) return;
  if (timeElapsed >= maxTime) {
    isEmit = false;
    if (trail) trail->emitting = false;
    timeElapsed = 0;
    return;
  }
  timeElapsed += engine::Rt().time.DeltaTime();
}
