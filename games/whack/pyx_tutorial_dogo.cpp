/*
 * Links a character's tap to its choice event and moves it up and down. Movement and animation are
 * given the same duration to keep them in step, and either one may be unset without stopping the
 * other.
 */
#include "games/whack/pyx_tutorial_dogo.h"

void PYX_TutorialDogo::Init() {
  if (PYX_Trigger* trigger = interactionTrigger.Get())
    trigger->AddOnTriggerInvoke([this] { OnCharacterChoose.Invoke(this); });
  if (PYX_DogMovement* movement = DogMovement()) movement->SetDown(0);
}

void PYX_TutorialDogo::Rise() {
  if (PYX_DogMovement* movement = DogMovement()) movement->MoveUp(0, baseAnimationSpeed);
  if (PYX_AnimatorController* animator = dogoAnimator.Get()) animator->PlayMoveUp(baseAnimationSpeed);
}

void PYX_TutorialDogo::GoDown(float duration) {
  if (PYX_DogMovement* movement = DogMovement()) movement->MoveDown(0, duration);
  if (PYX_AnimatorController* animator = dogoAnimator.Get()) animator->PlayMoveDown(duration);
}
