/*
 * Joins the hero's movement, health, attack and animation, which report to this class through
 * events. Init sets up the components and then subscribes to them. From there, movement events
 * drive the walking state, attack events the attack animation and its sound, and damage its own
 * sound. Zero health ends the hero's fire and plays the death animation.
 */
#include "games/arena_shooter/qex_player_controller.h"

#include "toolkit/audio_manager.h"

namespace {
void PlaySound(const char* name) {
  if (AudioManager* sounds = AudioManager::Instance()) sounds->Play(name);
}
}  // namespace

QEX_PlayerMovementController* QEX_PlayerController::MovementController() const {
  // Null when the assigned movement is of another type; Init then leaves out the move and stop
  // handlers, while UpdateMovement still runs through the base type.
  return dynamic_cast<QEX_PlayerMovementController*>(movementController.Get());
}

engine::Collider2D* QEX_PlayerController::Collider() const {
  QEX_BaseMovement* mover = movementController.Get();
  return mover ? mover->MainCollider() : nullptr;
}

void QEX_PlayerController::Init() {
  QEX_Character::Init();
  if (auto* animator = AnimatorController()) animator->Init();
  if (auto* mover = movementController.Get()) mover->Init();
  QEX_HealthSystem* health = HealthSystem();
  if (health) health->Init(1);
  for (auto& bar : hpBars)
    if (QEX_HealthBarUI* b = bar.Get()) b->TryInit();
  // Starts the fire loop before OnAttack has its handler. The loop waits before its first shot, so
  // the handler is in place by then.
  if (auto* attack = AttackController()) attack->Init();
  if (health) {
    health->OnZeroHealth.Add<&QEX_PlayerController::ZeroHealth>(this);
    health->OnDamage.Add<&QEX_PlayerController::Damaged>(this);
  }
  if (auto* mover = MovementController()) {
    mover->OnMove.Add<&QEX_PlayerController::Moved>(this);
    mover->OnStop.Add<&QEX_PlayerController::Stopped>(this);
  }
  if (auto* attack = AttackController()) attack->OnAttack.Add<&QEX_PlayerController::Attacked>(this);
}

void QEX_PlayerController::DoFixedUpdate() {
  // A dead hero no longer reads the joystick, so no move or stop event can replace the death
  // animation.
  if (!IsAlive()) return;
  if (QEX_BaseMovement* mover = movementController.Get()) mover->UpdateMovement();
}

void QEX_PlayerController::SetUpHealthPowerup(int32_t newLayerHP, bool isHealable,
                                              const engine::AnimatorControllerPtr& healthAnimatorController) {
  if (QEX_HealthSystem* health = HealthSystem()) health->AddLayer(newLayerHP, isHealable);
  // The layer is added in any case; without an animator controller the hero just keeps the present
  // look.
  if (auto* animator = AnimatorController(); animator && healthAnimatorController)
    animator->SetupAnimator(healthAnimatorController);
}

void QEX_PlayerController::ZeroHealth() {
  // Keeps a further zero-health event from playing the death sound and animation again.
  if (!IsAlive()) return;
  Die();
  PlaySound(playerDeathSound);
  // The fire loop has no check for life of its own and would go on shooting after death.
  if (auto* attack = AttackController()) attack->StopAttacking();
  if (auto* animator = AnimatorController()) animator->PLayDeath();
}

void QEX_PlayerController::Damaged(int32_t, int32_t) { PlaySound(playerTakeDMG); }

void QEX_PlayerController::Stopped() {
  if (auto* animator = AnimatorController()) animator->SetIsInMoveState(false);
}

void QEX_PlayerController::Moved(engine::Vector3 direction) {
  if (auto* animator = AnimatorController()) {
    animator->UpdateSpriteLayout(direction);
    animator->SetIsInMoveState(true);
  }
}

void QEX_PlayerController::Attacked() {
  // Nothing here sets the state back to false: the animator's own timer clears it after the attack
  // animation's duration.
  if (auto* animator = AnimatorController()) animator->SetIsInAttackState(true);
  PlaySound(playerAttackSound);
}
