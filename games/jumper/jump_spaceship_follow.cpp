/*
 * Closes a clamped share of the gap each physics step, so smoothTime acts as a rate: 5 with a 0.02
 * s step closes a tenth.
 */
#include "games/jumper/jump_spaceship_follow.h"

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"

void JumpSpaceshipFollow::FixedUpdate() {
  if (!JumpPlayer) return;
  const engine::Vector3 goal = JumpPlayer->Position() + engine::Vector3{0, upFromPlayer, 0};
  const float t = engine::Mathf::Clamp01(smoothTime * engine::Rt().time.FixedDeltaTime());
  transform.SetPosition(engine::Vector3::Lerp(transform.Position(), goal, t));
}
