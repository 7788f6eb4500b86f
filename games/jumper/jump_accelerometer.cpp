/*
 * Start caches the body that each physics step then steers.
 */
#include "games/jumper/jump_accelerometer.h"

#include "engine/input/input.h"

void JumpAccelerometer::Start() { rigid2d = GetComponent<engine::Rigidbody2D>(); }

void JumpAccelerometer::FixedUpdate() {
  if (!rigid2d) return;
  const float vx = engine::Input::Current().Acceleration().x * speed;
  // The vertical part is kept, so jumps and gravity survive steering.
  rigid2d->SetVelocity({vx, rigid2d->Velocity().y});
  moveX = vx;
}
