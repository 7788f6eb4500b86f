/*
 * Carries out one enemy's frame work and its changes of state. A new state is built first, then
 * Replace lets the old one exit and makes the new one current. Commands from the manager, slide
 * callbacks and the states themselves all go through that same path, so the exit work is not
 * skipped.
 */
#include "games/maze_chase/wux_p_enemy_controller.h"

#include <typeinfo>

#include "engine/physics2d/rigidbody_2d.h"

void WUX_P_EnemyController::Init(float rage, float scalen, float chase, float ghosting) {
  RageModeSpeedMod = rage;
  ScalenModeSpeedMod = scalen;
  ChaseSpeedMod = chase;
  GhostingSpeedMod = ghosting;
  movementController->Init();
  pointPicker->Init();
  // The start is taken from the physics body if there is one, otherwise from the transform; the
  // depth comes from the transform in both cases.
  const engine::Vector2 body = movementController->rb ? movementController->rb->Position()
                                                      : engine::Vector2(transform.Position());
  startPosition = {body.x, body.y, transform.Position().z};
  containerStartPosition = contentHolder->LocalPosition();
}

void WUX_P_EnemyController::DoUpdate() {
  WUX_P_PointMovementController& mover = *movementController;
  if (WUX_P_AnimatorController* view = animatorController.Get()) {
    view->SetMove(mover.MoveMagn());
    view->SetupMoveDir(DirectionCode(mover.CurrentMoveDirection()));
  }
  // The state ticks before the slide, so a state that starts a slide in its tick has it advanced
  // in the same frame.
  if (currentState_) currentState_->Tick();
  slide_.Tick();
}

bool WUX_P_EnemyController::ReadyToStart() const {
  // The exact type is compared, so an enemy without a state, or still on its way home, is not
  // ready.
  return currentState_ && typeid(*currentState_) == typeid(WUX_P_TutorState);
}

void WUX_P_EnemyController::Replace(WUX_P_BaseState& state) {
  // The new state's constructor has already run by now, so this exit work comes after the new
  // entry work and can undo what both of them touch.
  if (currentState_) currentState_->ExitState();
  currentState_ = &state;
}

void WUX_P_EnemyController::Awakening() { Replace(Build<WUX_P_SleepState>()); }
void WUX_P_EnemyController::SetupEndGame() { Replace(Build<WUX_P_EndGameState>()); }
void WUX_P_EnemyController::ElectroKill() { Replace(Build<WUX_P_DieFromLightningState>()); }
void WUX_P_EnemyController::SetCurrentState(WUX_P_BaseState& state) { Replace(state); }

void WUX_P_EnemyController::ContainerMove(engine::Vector3 target, bool isOut, std::function<void()> callback) {
  if (engine::Transform* holder = contentHolder.Get())
    slide_.Start(*holder, target, isOut, contentMoveSpeed, movementController->SpeedMod, animatorController.Get(),
                 std::move(callback));
}

void WUX_P_EnemyController::SetColliderEnabled(bool enabled) {
  if (engine::Collider2D* collider = enemyCollider.Get()) collider->SetEnabled(enabled);
}

void WUX_P_EnemyController::SendToOwnPosition() {
  const engine::Vector3 p = transform.Position();
  // With its own position as the target, the mover has nowhere left to go.
  movementController->SetTargetPoint({p.x, p.y, 0});
}
