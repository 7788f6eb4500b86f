/*
 * Facing is kept in the sign of the local x scale, and animation requests are forwarded to the
 * referenced animator. Without an animator the requests do nothing and the time reads as 0.
 */
#include "games/arena_shooter/qex_animator_controller.h"

#include "engine/core/transform.h"

void QEX_AnimatorController::Flip(engine::Vector3 direction) {
  engine::Vector3 scale = transform.LocalScale();
  // This overwrites x scale with exactly 1 or -1, so a different width is not preserved; a
  // direction with x of 0 faces left.
  scale.x = direction.x > 0 ? 1.0f : -1.0f;
  transform.SetLocalScale(scale);
}

void QEX_AnimatorController::UpdateSpriteLayout(engine::Vector3 direction) {
  if (isReversed) direction.x = -direction.x;
  Flip(direction);
}

void QEX_AnimatorController::SetupAnimator(const engine::AnimatorControllerPtr& controller) {
  if (engine::Animator* a = animator.Get()) a->SetController(controller);
}

void QEX_AnimatorController::Play(std::string_view state) {
  engine::Animator* a = animator.Get();
  if (a && a->CurrentStateName() != state) a->Play(state);
}

void QEX_AnimatorController::PlayFrom(std::string_view state, float normalizedTime) {
  // Unlike Play, this does not compare the current state first, so it can restart a running one.
  if (engine::Animator* a = animator.Get()) a->Play(state, normalizedTime);
}

float QEX_AnimatorController::CurrentNormalizedTime() const {
  const engine::Animator* a = animator.Get();
  return a ? a->NormalizedTime() : 0.0f;
}
