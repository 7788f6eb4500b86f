/*
 * Evaluates the curve before advancing the time, so the first frame shows its start, and wraps to
 * zero at maxTime.
 */
#include "games/jumper/jump_rotate.h"

#include "engine/core/runtime.h"
#include "engine/math/quaternion.h"

void JumpRotate::Update() {
  if (timeElapsed >= maxTime) timeElapsed = 0;
  transform.SetRotation(engine::Quaternion::Euler(0, 0, acRotate.Evaluate(timeElapsed)));
  timeElapsed += engine::Rt().time.DeltaTime() * speed;
}
