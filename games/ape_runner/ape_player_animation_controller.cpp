/*
 * Turns the ape's state changes into animator parameters and passes two clip events on as
 * OnTakeObject and OnThrowObject. The state methods go through Trigger, Bool or a direct animator
 * call, and do nothing without an animator. Clip events enter at OnAnimationEvent, which picks the
 * handler by function name.
 */
#include "games/ape_runner/ape_player_animation_controller.h"

#include <string_view>

#include "games/ape_runner/ape_constants.h"

namespace Vinebrook {

void ApePlayerAnimationController::Awake() {
  // An animator assigned beforehand is kept; the search runs only when there is none.
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void ApePlayerAnimationController::Trigger(const char* name) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
}
void ApePlayerAnimationController::Bool(const char* name, bool value) {
  if (engine::Animator* a = animator.Get()) a->SetBool(name, value);
}

void ApePlayerAnimationController::Die() { Trigger(Animations::Die); }
void ApePlayerAnimationController::Jump() { Trigger(Animations::Jump); }
void ApePlayerAnimationController::Land() { Trigger("Land"); }
void ApePlayerAnimationController::ForceRunning() { Trigger(forceRunning); }
void ApePlayerAnimationController::ThrowObject() { Trigger(Animations::ThrowObject); }
void ApePlayerAnimationController::Jumping(bool value) { Bool(Animations::Jumping, value); }
void ApePlayerAnimationController::Falling(bool value) { Bool(Animations::Falling, value); }
void ApePlayerAnimationController::Sliding(bool value) { Bool(Animations::Sliding, value); }
void ApePlayerAnimationController::Running(bool value) { Bool(Animations::Running, value); }
void ApePlayerAnimationController::Swinging(bool value) { Bool(Animations::Swinging, value); }
void ApePlayerAnimationController::SwingingLiana(bool value) { Bool(Animations::SwingingLiana, value); }

// The player controller passes its speed as a share of the top speed, so 3 out of 6 arrives as
// 0.5.
void ApePlayerAnimationController::SetRunnigSpeed(float moveSpeedMultiplier) {
  if (engine::Animator* a = animator.Get()) a->SetFloat(Animations::MoveSpeed, moveSpeedMultiplier);
}
void ApePlayerAnimationController::SetYVelocuty(float velocity) {
  if (engine::Animator* a = animator.Get()) a->SetFloat(Animations::yVelocity, velocity);
}
// Plays the state by name, where the other methods set a parameter and leave the change of state
// to the animator.
void ApePlayerAnimationController::PlayEndSlide() {
  if (engine::Animator* a = animator.Get()) a->Play("EndSlide");
}

void ApePlayerAnimationController::TakeObjectAnimationEvent() {
  if (!OnTakeObject.Empty()) OnTakeObject.Invoke();
}
void ApePlayerAnimationController::ThrowObjectAnimationEvent() {
  if (!OnThrowObject.Empty()) OnThrowObject.Invoke();
}

void ApePlayerAnimationController::OnAnimationEvent(const engine::AnimationEvent& e) {
  // Comparing as string_view tests the characters rather than pointer addresses. Names other than
  // these two are ignored.
  const std::string_view name = e.functionName;
  if (name == "TakeObjectAnimationEvent") TakeObjectAnimationEvent();
  else if (name == "ThrowObjectAnimationEvent") ThrowObjectAnimationEvent();
}

}  // namespace Vinebrook
