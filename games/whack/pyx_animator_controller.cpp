#include "games/whack/pyx_animator_controller.h"

#include <algorithm>

#include "toolkit/coroutine_template.h"

namespace {
// The fastest an animation plays: a clip of one second within a frame at 60 frames a second.
constexpr float kShortestDuration = 1.0f / 60;
}  // namespace

void PYX_AnimatorController::SetAnimarorSpeed(float duration) {
  engine::Animator* animator = dogoAnimator.Get();
  if (!animator) return;
  animator->speed = 1 / std::max(duration, kShortestDuration);
  resetAnimSpeedRoutine.Stop();
  // Routines end with their object: a character hidden meanwhile starts its next animation at a set speed anyway.
  if (IsActiveAndEnabled())
    resetAnimSpeedRoutine = CoroutineTemplate::WaitAndDoCoroutine(*this, duration, [this] { ResetSpeed(); });
}

void PYX_AnimatorController::ResetSpeed() {
  if (engine::Animator* animator = dogoAnimator.Get()) animator->speed = 1;
}

void PYX_AnimatorController::Fire(const char* trigger, float duration) {
  SetAnimarorSpeed(duration);
  if (engine::Animator* animator = dogoAnimator.Get()) animator->SetTrigger(trigger);
}

void PYX_AnimatorController::PlayMoveUp(float duration) { Fire(MOVE_UP, duration); }
void PYX_AnimatorController::PlayMoveDown(float duration) { Fire(MOVE_DOWN, duration); }
void PYX_AnimatorController::PlayInteraction(float duration, bool powerUsage) {
  Fire(powerUsage ? POWER_INTERACTION : INTERACTION, duration);
}

void PYX_AnimatorController::Validate() { dogoAnimator = GetComponent<engine::Animator>(); }
