/*
 * Turns calls from other dino components into animator parameters and states. Most calls set a
 * trigger or parameter and leave the transition to the animator's graph, while the two eating
 * calls jump straight to a named state. Without an animator a call does nothing.
 */
#include "games/dino_runner/dino_animator_controller.h"

void DINO_AnimatorController::DoEnable() {
  if (!isAnimationSpeedAdjust) return;
  if (engine::Animator* a = animator.Get()) a->SetFloat("RunAnimationSpeed", runAnimationSpeed);
}

void DINO_AnimatorController::DoSpawn() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger("Spawn");
}

void DINO_AnimatorController::Damage() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger("Damage");
}

void DINO_AnimatorController::SetHealth(int currentHealth) {
  if (engine::Animator* a = animator.Get()) a->SetInteger("Health", currentHealth);
}

// Play enters the state directly, so the bite needs no transition from whatever was running
// before.
void DINO_AnimatorController::EatPlayer() {
  if (engine::Animator* a = animator.Get()) a->Play("EatPlayer");
}

void DINO_AnimatorController::ChaceToEat() {
  if (engine::Animator* a = animator.Get()) a->Play("RunToEat");
}

void DINO_AnimatorController::SetSpeedUp() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger("SpeedUp");
}

void DINO_AnimatorController::PlayIDLE() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger("IDLE");
}

void DINO_AnimatorController::PlayRun() {
  if (engine::Animator* a = animator.Get()) a->SetTrigger("Run");
}
