/*
 * Holds one target and up to two attacks, and answers range and cooldown questions for the owner's
 * step. The handlers repeat the checks before attacking, so calling one too early does nothing. A
 * missing target or behaviour counts as out of range.
 */
#include "games/arena_shooter/qex_enemy_attack_controller.h"

#include "toolkit/audio_manager.h"

namespace {
void Hit(QEX_BaseAttackBehaviour* behaviour, engine::Transform* target) {
  // Null tests come first because the later ones dereference both pointers. The sound follows only
  // an attack that was really made.
  if (!behaviour || !target || !behaviour->InRange(*target) || !behaviour->CanAttack(*target)) return;
  behaviour->Attack(*target);
  if (AudioManager* sounds = AudioManager::Instance()) sounds->Play(QEX_EnemyAttackController::kAttackSound);
}
}  // namespace

bool QEX_EnemyAttackController::InMeleeRange(engine::Vector3 at) const {
  engine::Transform* t = target.Get();
  QEX_MeleeAttackBehaviour* melee = meleeAttackBehaviour.Get();
  return t && melee && melee->InRangeFrom(at, *t);
}

bool QEX_EnemyAttackController::InRangeRange(engine::Vector3 at) const {
  engine::Transform* t = target.Get();
  QEX_RangeAttackBegaviour* ranged = rangeAttackBehaviour.Get();
  return t && ranged && ranged->InRangeFrom(at, *t);
}

// Covers the cooldown only, neither target nor distance, so it is paired with InRangeRange.
bool QEX_EnemyAttackController::CanRangeAttack() const {
  QEX_RangeAttackBegaviour* ranged = rangeAttackBehaviour.Get();
  return ranged && ranged->HasCD();
}

void QEX_EnemyAttackController::HandleMeleeAttack() { Hit(meleeAttackBehaviour.Get(), target.Get()); }

void QEX_EnemyAttackController::HandleRangeAttack() { Hit(rangeAttackBehaviour.Get(), target.Get()); }

void QEX_EnemyAttackController::Init() {
  // Both attacks start on cooldown: with a delay of 1, the first cannot come within a second of
  // Init.
  if (auto* melee = meleeAttackBehaviour.Get()) melee->SetNextTimeToAttack();
  if (auto* ranged = rangeAttackBehaviour.Get()) ranged->SetNextTimeToAttack();
}

void QEX_EnemyAttackController::Validate() {
  meleeAttackBehaviour = GetComponent<QEX_MeleeAttackBehaviour>();
  rangeAttackBehaviour = GetComponent<QEX_RangeAttackBegaviour>();
}
