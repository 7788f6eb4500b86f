/*
 * Adds further sets to the base thrower: Init and Reuse reset and hide them too, and both attack
 * methods call the base first and then leave the extras to a FireInTurn coroutine.
 */
#include "games/wall_runner/plov_attack_enemy_additional_projectile.h"

void Plov_AttackEnemyAdditionalProjectile::Hide(std::vector<Plov_SpawnProjectile>& sets) {
  for (auto& set : sets) {
    set.ResetPosition();
    set.DisableAll();
  }
}

void Plov_AttackEnemyAdditionalProjectile::Init() {
  Plov_AttackEnemy::Init();
  Hide(attacksAdditional);
  Hide(predictAttacksAdditional);
}

void Plov_AttackEnemyAdditionalProjectile::Reuse() {
  Hide(attacksAdditional);
  Hide(predictAttacksAdditional);
  Plov_AttackEnemy::Reuse();
}

void Plov_AttackEnemyAdditionalProjectile::Attacks() {
  Plov_AttackEnemy::Attacks();
  StartCoroutine(FireInTurn(&attacksAdditional));
}

// The extra predicted sets follow even when the invulnerable player made the base set hold back.
void Plov_AttackEnemyAdditionalProjectile::PredictAttack() {
  Plov_AttackEnemy::PredictAttack();
  StartCoroutine(FireInTurn(&predictAttacksAdditional));
}

engine::Routine Plov_AttackEnemyAdditionalProjectile::FireInTurn(std::vector<Plov_SpawnProjectile>* sets) {
  for (size_t i = 0; i < sets->size(); ++i) {
    // The wait comes before each set, so with the default 0.15 s three sets start about 0.15, 0.30
    // and 0.45 s after the attack.
    co_await engine::WaitForSeconds(additionalAttacksDelay);
    (*sets)[i].Init();
    TriggerAnimation(true);
  }
}
