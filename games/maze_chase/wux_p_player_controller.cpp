/*
 * Owns the hero's current state and passes frames, hits and tunnel passes on to it. A switch first
 * builds the new state, which runs its entry work, then lets the old one exit, and then makes the
 * new one current. Outside callers can tell the phase from the type of the current state.
 */
#include "games/maze_chase/wux_p_player_controller.h"

#include "engine/physics2d/rigidbody_2d.h"

void WUX_P_PlayerController::Init() {
  // Taken before the mover starts, because the ghost hero later walks back to this point.
  StartPosition = transform.Position();
  movementController->Init();
  // Set directly, without SetCurrentState, so no exit work runs here.
  currentState_ = &Build<WUX_P_PlayerAwakeState>();
  ForEachAnimator([](WUX_P_AnimatorController& view) { view.SetupRageMode(false); });
}

void WUX_P_PlayerController::DoUpdate() {
  const float speed = movementController->MoveMagn();
  ForEachAnimator([speed](WUX_P_AnimatorController& view) { view.SetMove(speed); });
  if (currentState_) currentState_->DoUpdate();
}

bool WUX_P_PlayerController::ReadyToStart() const {
  return dynamic_cast<const WUX_P_PlayerWaitToAwakeState*>(currentState_) != nullptr;
}

bool WUX_P_PlayerController::IsRageEnabled() const {
  return dynamic_cast<const WUX_P_PlayerRageState*>(currentState_) != nullptr;
}

void WUX_P_PlayerController::SetCurrentState(WUX_P_PlayerBaseState& state) {
  if (currentState_ && currentState_ != &state) currentState_->ExitState();
  currentState_ = &state;
}

void WUX_P_PlayerController::AwakePlayer() {
  SetCurrentState(Build<WUX_P_PlayerAwakeState>());
  if (WUX_P_EffectController* effects = effectController.Get()) effects->PlayRespawnParticle();
}

void WUX_P_PlayerController::SetupRage(bool enabled) {
  if (enabled)
    SetCurrentState(Build<WUX_P_PlayerRageState>());
  else
    SetCurrentState(Build<WUX_P_PlayerWalkingState>());
}

void WUX_P_PlayerController::OnDamage(float offset) { SetCurrentState(Build<WUX_P_PlayerGhosInState>(offset)); }

void WUX_P_PlayerController::OnPlayerDie() { SetCurrentState(Build<WUX_P_PlayerDieState>()); }

void WUX_P_PlayerController::Teleport(bool left) {
  // The exits are crossed: entering on the left puts the hero at rightPos, so it keeps moving left
  // from there.
  engine::Transform* exit = (left ? rightPos : leftPos).Get();
  if (exit) {
    const engine::Vector3 at = exit->Position();
    if (engine::Rigidbody2D* body = movementController->rb.Get())
      body->SetPosition({at.x, at.y});
    else
      transform.SetPosition(at);
  }
  // Told after the move, so a walking hero gets a new target in the same direction. States without
  // their own OnTeleport do nothing.
  if (currentState_) currentState_->OnTeleport(left ? SwipeDirection::Left : SwipeDirection::Right);
}
