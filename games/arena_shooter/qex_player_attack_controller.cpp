/*
 * Fires by itself from a coroutine that waits, then calls Shoot, for as long as it runs. Shoot
 * asks the aim for a target and launches the current projectile at it. The special attack is a
 * flag with a timer: while it is set, both the delay and the projectile change.
 */
#include "games/arena_shooter/qex_player_attack_controller.h"

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tweens.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_projectile.h"
#include "toolkit/coroutine_template.h"

void QEX_PlayerAttackController::Init() {
  StopAttacking();
  fireRoutine_ = StartCoroutine(FireLoop());
}

engine::Routine QEX_PlayerAttackController::FireLoop() {
  for (;;) {
    // The delay is chosen when the wait begins, but the projectile when the shot is made. A
    // special attack enabled during a 0.5 second wait leaves that wait as it is, and its faster
    // pace starts with the next.
    co_await engine::WaitForSeconds(SpetialAttackEnabled ? spetialAttackDeley : attackDeley);
    Shoot();
  }
}

void QEX_PlayerAttackController::Shoot() {
  QEX_AIM* finder = aim.Get();
  engine::Transform* target = finder ? finder->GetClosestTarget() : nullptr;
  engine::Transform* firePoint = spetialAttackStartPosition.Get();
  const engine::Prefab& shot = CurrentProjectile();
  // Without a target the shot is skipped, not saved up; the loop waits a full delay before trying
  // again.
  if (!target || !firePoint || !shot) return;
  const engine::Vector3 direction = target->Position() - firePoint->Position();
  QEX_GameController* hub = QEX_GameController::Instance();
  engine::GameObject& copy =
      engine::Instantiate(shot, firePoint->Position(), engine::Quaternion::FromToRotation(engine::Vector3::up(), direction),
                          hub ? &hub->transform : nullptr);
  if (auto* projectile = copy.GetComponent<QEX_Projectile>()) projectile->Init(direction);
  OnAttack.Invoke();
  // The full scale has to be read before the shrink. A prefab of scale 2 starts at 0.1 and grows
  // back to 2 within startScaleDuration.
  const engine::Vector3 full = copy.transform.LocalScale();
  copy.transform.SetLocalScale(engine::Vector3::one() * startScale);
  engine::Tweens::Scale(copy.transform, full, startScaleDuration);
}

void QEX_PlayerAttackController::EnableSpetialAttack(float duration) {
  SpetialAttackEnabled = true;
  // A second grant drops the old timer, so the special attack lasts the full new duration from now
  // rather than ending early.
  spetialAttackRoutine.Stop();
  engine::ParticleSystem* rage = rageEffect.Get();
  if (rage) {
    rage->Stop();
    rage->Play();
  }
  spetialAttackRoutine = CoroutineTemplate::WaitAndDoCoroutine(*this, duration, [this] { EndSpetialAttack(); });
}

void QEX_PlayerAttackController::EndSpetialAttack() {
  SpetialAttackEnabled = false;
  if (engine::ParticleSystem* rage = rageEffect.Get())
    rage->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void QEX_PlayerAttackController::StopAttacking() {
  // Init relies on this to keep a single fire loop; two at once would double the rate of fire.
  if (fireRoutine_.Valid()) StopCoroutine(fireRoutine_);
  fireRoutine_ = {};
}

void QEX_PlayerAttackController::OnDestroy() { StopAllCoroutines(); }
