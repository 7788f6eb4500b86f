/*
 * Forwards a character's state to its animator, and skips that step when no animator is set.
 * Movement, ghost and rage write lasting values, while death, idle and attack fire triggers.
 */
#include "games/maze_chase/wux_p_animator_controller.h"

#include "engine/core/game_object.h"

void WUX_P_AnimatorController::SetupMoveDir(AnimMoveDir dir) {
  if (auto* a = animator.Get()) a->SetFloat(MOVE_DIRECTION, static_cast<float>(dir));
}

void WUX_P_AnimatorController::SetMove(float speed) {
  if (auto* a = animator.Get()) a->SetFloat(MOVESPEED, speed);
}

void WUX_P_AnimatorController::SetDie() {
  if (auto* a = animator.Get()) a->SetTrigger(DIE);
  // Death also turns the ghosted flag on; it stays on until SetupGhosted(false) is called.
  SetupGhosted(true);
}

void WUX_P_AnimatorController::SetupGhosted(bool enabled) {
  if (auto* a = animator.Get()) a->SetBool(IS_GHOSTED, enabled);
}

void WUX_P_AnimatorController::SetupRageMode(bool enabled) {
  if (auto* a = animator.Get()) a->SetBool(RAGE_MODE, enabled);
  // The extra parts are switched even when there is no animator.
  for (auto& part : otherRageComponents)
    if (engine::Transform* t = part.Get()) t->gameObject.SetActive(enabled);
}

void WUX_P_AnimatorController::SetLightningDie() {
  if (auto* a = animator.Get()) a->SetTrigger(DIE_FROM_LIGHTNING);
}

void WUX_P_AnimatorController::SetIdle() {
  if (auto* a = animator.Get()) a->SetTrigger(IDLE);
}

void WUX_P_AnimatorController::SetAttack() {
  if (auto* a = animator.Get()) a->SetTrigger(ATTACK);
}
