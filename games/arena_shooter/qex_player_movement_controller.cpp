/*
 * Turns the joystick's position into a force on the body and reports moving or stopping through
 * events, returning whether a force was applied.
 */
#include "games/arena_shooter/qex_player_movement_controller.h"

#include "engine/ui/joystick.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_main_ui.h"

float QEX_PlayerMovementController::MoveSpeed() const {
  const engine::Rigidbody2D* body = rb.Get();
  return body ? body->Velocity().magnitude() : 0.0f;
}

bool QEX_PlayerMovementController::UpdateMovement() {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_MainUI* ui = hub ? hub->QEX_MainUI() : nullptr;
  const engine::Joystick* stick = ui ? ui->Joystick() : nullptr;
  const engine::Vector2 direction = stick ? stick->Direction() : engine::Vector2();
  // A missing hub, screen or stick gives a zero direction and ends here too, as long as zeroSpeed
  // is above 0; the code below relies on that when it uses stick.
  if (direction.magnitude() < zeroSpeed) {
    // Raised on every idle call, not just the first; the animator ignores a repeated state.
    OnStop.Invoke();
    return false;
  }
  engine::Rigidbody2D* body = rb.Get();
  if (!body) return false;
  body->AddForce({stick->Horizontal() * forceMultiplied, stick->Vertical() * forceMultiplied});
  if (!OnMove.Empty()) {
    // Listeners get the direction of actual travel, which can lag behind the stick because the
    // body is pushed by a force.
    const engine::Vector2 v = body->Velocity().normalized();
    OnMove.Invoke({v.x, v.y, 0});
  }
  return true;
}
