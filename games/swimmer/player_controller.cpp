/*
 * Places the swimmer's rigid body, switches its simulation and freezes it after a delay. Start
 * caches the body and FlyAction from drifty, so it has to run before the methods that work through
 * rb2d.
 */
#include "games/swimmer/player_controller.h"

#include "toolkit/coroutine_template.h"
#include "games/swimmer/fly_action.h"

void PlayerController::Start() {
  if (!drifty) return;
  rb2d = drifty->GetComponent<engine::Rigidbody2D>();
  flyAction = drifty->GetComponent<FlyAction>();
}

void PlayerController::SetToStartPosition() {
  drifty->transform.SetPosition({0, 0, 0});
  rb2d->SetSimulated(false);
}

void PlayerController::SetSimulated(bool value) { rb2d->SetSimulated(value); }

void PlayerController::StartDontMove() {
  dontMove_ = CoroutineTemplate::WaitAndDoCoroutine(*this, 3, [this] { DontMove(); });
}

void PlayerController::DontMove() { rb2d->SetConstraints(engine::kFreezeAll2D); }
