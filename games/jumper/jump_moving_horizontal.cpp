/*
 * Holds the platform still until StartMoving's random wait ends, which keeps platforms started
 * together out of step. At speed 2, the 3 units from -1.5 to 1.5 take 1.5 seconds.
 */
#include "games/jumper/jump_moving_horizontal.h"

#include "engine/core/runtime.h"
#include "games/jumper/ping_pong_step.h"

void JumpMovingHorizontal::StartMoving() { StartCoroutine(WaitAndMove(engine::Rt().random.Range(0.0f, 2.0f))); }

engine::Routine JumpMovingHorizontal::WaitAndMove(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  isMovingHorizontal = true;
}

void JumpMovingHorizontal::Update() {
  if (!isMovingHorizontal) return;
  AdvancePingPong(currentStep, goingRight, maxTime, speed * engine::Rt().time.DeltaTime());
  const engine::Vector3 at = transform.Position();
  transform.SetPosition({curve.Evaluate(currentStep), at.y, at.z});
}
