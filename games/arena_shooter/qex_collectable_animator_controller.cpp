/*
 * Plays the pickup state and reports the current state's length, which is 0 when no animator is
 * set.
 */
#include "games/arena_shooter/qex_collectable_animator_controller.h"

void QEX_CollectableAnimatorController::PlayPickup() {
  if (engine::Animator* a = collectableAnimator.Get()) a->Play(PickUp);
}

float QEX_CollectableAnimatorController::CurrentAnimationLenght() const {
  const engine::Animator* a = collectableAnimator.Get();
  return a ? a->GetCurrentAnimatorStateInfo(0).length : 0.0f;
}
