#pragma once

// The back-and-forth step shared by sliding platforms and patrolling enemies: it turns at maxTime (in the frame it
// reaches it) and at -maxTime, and moves by `delta` each frame.
inline void AdvancePingPong(float& step, bool& goingRight, float maxTime, float delta) {
  if (step >= maxTime) goingRight = false;
  if (step <= -maxTime) {
    goingRight = true;
    step += delta;
  } else {
    step += goingRight ? delta : -delta;
  }
}
