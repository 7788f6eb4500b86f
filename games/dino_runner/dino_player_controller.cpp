/*
 * Turns health events into the runner's lane, look, sound and invincibility. Init sets the
 * starting health, picks the first lane point and subscribes; from then on the health system's
 * events drive HealthChanged, Die and BlockedHit. DoUpdate moves the runner until Die clears
 * isAlive. The health system has to be assigned, while the other references are skipped when
 * empty.
 */
#include "games/dino_runner/dino_player_controller.h"

void DINO_PlayerController::Init() {
  isAlive = true;
  DINO_HealthSystem& health = *healthSystem;
  // Set before the handlers listen, so the runner does not react to its own start.
  health.SetCurrentHealth(health.startHealth);
  // Lane points count from 0 and health from 1, so 3 health starts the runner on point 2.
  if (auto* movement = movementController.Get()) movement->Init(health.CurrentHealth() - 1);
  health.OnHealthChanged.Add<&DINO_PlayerController::HealthChanged>(this);
  health.OnZeroHealth.Add<&DINO_PlayerController::Die>(this);
  health.OnInvTryDamage.Add<&DINO_PlayerController::BlockedHit>(this);
  if (auto* effects = playerEffectController.Get()) effects->Init();
  if (auto* anim = animatorController.Get()) anim->PlayIDLE();
}

void DINO_PlayerController::DoUpdate() {
  if (!isAlive) return;
  if (auto* movement = movementController.Get()) movement->DoUpdate();
}

void DINO_PlayerController::SetInvincible(float duration, bool useScale, bool useIninsiblaEffect) {
  healthSystem->SetInvincible(duration, true);
  if (auto* effects = playerEffectController.Get()) effects->EnableInvincibleEffect(duration, useScale, useIninsiblaEffect);
}

void DINO_PlayerController::ShowScoreEffect(int score, engine::Transform* position) {
  if (auto* effects = playerEffectController.Get()) effects->ShowScore(score, position);
}

void DINO_PlayerController::ReactionRun() {
  if (auto* anim = animatorController.Get()) anim->PlayRun();
}

void DINO_PlayerController::HealthChanged(DINO_HealthSystem* health, int requested) {
  // A request of 0 gives index -1, which SetTargetPoitnIntex raises to 0.
  if (auto* movement = movementController.Get()) movement->SetTargetPoitnIntex(requested - 1);
  DINO_AnimatorController* anim = animatorController.Get();
  DINO_PlayerEffectController* effects = playerEffectController.Get();
  // Telling damage from healing relies on CurrentHealth still holding the old value during the
  // event. Going from 3 to 2 is damage; an equal or higher request takes the healing branch.
  if (requested < health->CurrentHealth()) {
    if (anim) anim->Damage();
    if (effects) effects->PLayPlayerDamage();
    SetInvincible(damageInvDuraiton, false, true);
  } else {
    if (anim) anim->SetSpeedUp();
    if (effects) effects->SetPlayHealEffect();
    // Goes to the health system directly, so healing brings invincibility without the look that
    // SetInvincible adds.
    health->SetInvincible(speedUpInvDuraiton, false);
  }
  if (anim) anim->SetHealth(requested);
}

void DINO_PlayerController::Die(DINO_HealthSystem*) {
  // A repeated zero-health event must not replay the death look and sound.
  if (!isAlive) return;
  if (auto* anim = animatorController.Get()) {
    anim->Damage();
    anim->SetHealth(0);
  }
  isAlive = false;
  if (auto* effects = playerEffectController.Get()) effects->PlayPlayerDie();
}

void DINO_PlayerController::BlockedHit() {
  if (auto* effects = playerEffectController.Get()) effects->PLayInvDamage();
}
