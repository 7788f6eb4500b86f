/*
 * Drives an enemy by force instead of setting its position, with one game-time deadline shared by
 * the movement check, the hold and the push.
 */
#include "games/arena_shooter/qex_enemy_movement_controller.h"

#include "engine/core/runtime.h"
#include "games/arena_shooter/qex_character.h"

namespace {
float GameTime() { return engine::Rt().time.Now(); }
}  // namespace

bool QEX_EnemyMovementController::CanMove() const { return GameTime() > nextTimeMove; }

float QEX_EnemyMovementController::MoveSpeed() const {
  const engine::Rigidbody2D* body = rb.Get();
  return body ? body->Velocity().magnitude() : 0.0f;
}

void QEX_EnemyMovementController::DisableMovement(float duration) { nextTimeMove = GameTime() + duration; }

bool QEX_EnemyMovementController::UpdateMovement() { return UpdateMovementFrom(transform.Position()); }

bool QEX_EnemyMovementController::UpdateMovementFrom(engine::Vector3 at) {
  QEX_Character* chased = target.Get();
  if (GameTime() <= nextTimeMove || !chased) return false;
  // The direction runs from the target to the enemy: an enemy at x 5 chasing a target at x 2 gives
  // u.x = 1, so the force is negated to -speed.
  const engine::Vector3 u = (at - chased->transform.Position()).normalized();
  if (!OnMove.Empty()) OnMove.Invoke(u);
  if (engine::Rigidbody2D* body = rb.Get()) body->AddForce({-u.x * speed, -u.y * speed});
  return true;
}
