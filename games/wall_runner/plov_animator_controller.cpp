/*
 * Forwards each parameter to both animators and tests each reference on its own, so either one may
 * be absent without silencing the other.
 */
#include "games/wall_runner/plov_animator_controller.h"

void Plov_AnimatorController::SetAnimation(std::string_view parameter) {
  if (engine::Animator* a = _animator.Get()) a->SetTrigger(parameter);
  if (engine::Animator* a = second.Get()) a->SetTrigger(parameter);
}

void Plov_AnimatorController::SetAnimation(std::string_view parameter, bool state) {
  if (engine::Animator* a = _animator.Get()) a->SetBool(parameter, state);
  if (engine::Animator* a = second.Get()) a->SetBool(parameter, state);
}

void Plov_AnimatorController::SetParametersFloat(std::string_view parameter, float value) {
  if (engine::Animator* a = _animator.Get()) a->SetFloat(parameter, value);
  if (engine::Animator* a = second.Get()) a->SetFloat(parameter, value);
}

// The second animator keeps its own enabled state here, though it still receives every trigger,
// bool and float.
void Plov_AnimatorController::SetAnimatorState(bool state) {
  if (engine::Animator* a = _animator.Get()) a->SetEnabled(state);
}
