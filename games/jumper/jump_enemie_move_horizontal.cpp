/*
 * Advances a step by the frame time and reads x from the curve, keeping y and z; clearing either
 * flag freezes the enemy.
 */
#include "games/jumper/jump_enemie_move_horizontal.h"

#include "engine/core/runtime.h"
#include "games/jumper/ping_pong_step.h"

void JumpEnemieMoveHorizontal::Update() {
  if (!isMovingHorizontal || !isAlive) return;
  AdvancePingPong(currentStep, goingRight, maxTime, engine::Rt().time.DeltaTime());
  const engine::Vector3 at = transform.Position();
  transform.SetPosition({curve.Evaluate(currentStep), at.y, at.z});
}
