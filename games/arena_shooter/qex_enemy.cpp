/*
 * Each fixed step picks between a melee attack and walking, then separately considers a ranged
 * attack, with the animator following each choice. Init wires the health and movement events to
 * this object, so turning and dying are driven by those events and not by the step. Death goes
 * through the base class, which either hides and destroys the object or leaves a body that is
 * removed here later.
 */
#include "games/arena_shooter/qex_enemy.h"

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_player_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/coroutine_template.h"

QEX_EnemyMovementController* QEX_Enemy::MovementController() const {
  QEX_BaseMovement* mover = movementController.Get();
  return mover ? engine::ComponentAs<QEX_EnemyMovementController>(mover) : nullptr;
}

engine::Collider2D* QEX_Enemy::Collider() const {
  QEX_BaseMovement* mover = movementController.Get();
  return mover ? mover->MainCollider() : nullptr;
}

// Only this overload gives the mover its target; the one with a multiplier leaves targets alone.
// Neither sets the attack target, which comes through SetTaget.
void QEX_Enemy::Init() {
  if (QEX_EnemyMovementController* mover = MovementController()) {
    QEX_GameController* hub = QEX_GameController::Instance();
    mover->SetTarget(hub ? hub->PlayerController() : nullptr);
  }
  Init(1);
}

void QEX_Enemy::Init(float healthMultiplier) {
  isAlive_ = true;
  if (QEX_HealthSystem* health = HealthSystem()) {
    health->Init(healthMultiplier);
    health->OnZeroHealth.Add<&QEX_Enemy::ZeroHealth>(this);
  }
  if (QEX_EnemyAttackController* attack = AttackController()) attack->Init();
  if (QEX_BaseMovement* mover = movementController.Get()) mover->OnMove.Add<&QEX_Enemy::Turned>(this);
}

void QEX_Enemy::SetTaget(engine::Transform* target) {
  if (QEX_EnemyAttackController* attack = AttackController()) attack->SetTarget(target);
}

void QEX_Enemy::DoFixedUpdate() {
  QEX_EnemyAttackController* attack = AttackController();
  QEX_EnemyMovementController* mover = MovementController();
  QEX_AnimatorController* animator = animatorController.Get();
  // Read once: nothing before the next physics step moves an enemy.
  const engine::Vector3 at = transform.Position();
  // Range alone decides this branch, not the cooldown: an enemy close to its target does not walk
  // while it waits, and HandleMeleeAttack checks the cooldown itself.
  if (attack && attack->HasMeleeAttack() && attack->InMeleeRange(at)) {
    attack->HandleMeleeAttack();
    if (animator) animator->PlayMeeleAttack();
    if (mover && animator) mover->DisableMovement(animator->MeleeAttackAnimationDuration());
  } else if (mover && mover->UpdateMovementFrom(at)) {
    if (animator) animator->PlayWalk();
  }
  // Not an else, so a ranged attack can follow a bite or a walk in the same step. The cooldown is
  // tested here, so the animation is not requested while the shot is still cooling down.
  if (attack && attack->CanRangeAttack() && attack->InRangeRange(at)) {
    attack->HandleRangeAttack();
    if (animator) animator->PlayRangeAttack();
    if (mover && animator) mover->DisableMovement(animator->RangeAttackAnimationDuration());
  }
}

// The attack controller and the mover hold separate targets, so both must be cleared.
void QEX_Enemy::OnPlayerDie() {
  SetTaget(nullptr);
  if (QEX_EnemyMovementController* mover = MovementController()) mover->SetTarget(nullptr);
}

void QEX_Enemy::Turned(engine::Vector3 direction) {
  if (QEX_AnimatorController* animator = animatorController.Get()) {
    // The direction is a copy, so mirroring it for reversed art does not reach other listeners.
    if (animator->isReversed) direction.x = -direction.x;
    animator->Flip(direction);
  }
}

void QEX_Enemy::ZeroHealth() {
  if (!IsAlive()) return;
  if (QEX_AnimatorController* animator = animatorController.Get()) animator->PLayDeath();
  // Done before Die, so OnDie listeners already find the collider off, and a body that stays does
  // not keep it on.
  if (engine::Collider2D* collider = Collider()) collider->SetEnabled(false);
  Die();
  // With automatic destruction Die has already deactivated the object and scheduled its end, so
  // the timer is only for bodies that stay.
  if (!IsAutoDeathDestroy)
    CoroutineTemplate::WaitAndDoCoroutine(*this, afterDeathLifeTime, [this] { ShrinkAway(); });
  if (AudioManager* sounds = AudioManager::Instance()) sounds->Play(kDieSound);
}

void QEX_Enemy::ShrinkAway() {
  // The callback keeps the object's address rather than this component; the object is destroyed
  // when the tween completes, scaleTime after it starts.
  engine::GameObject* self = &gameObject;
  engine::Tweens::Scale(transform, 1, scaleTime).SetEase(engine::Ease::InCubic).OnComplete([self] {
    engine::Destroy(self);
  });
}
