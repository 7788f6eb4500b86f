#pragma once
#include <vector>

#include "games/wall_runner/plov_attack_enemy.h"

// A thrower that follows each volley with further sets, one after another.
class Plov_AttackEnemyAdditionalProjectile : public Plov_AttackEnemy {
 public:
  std::vector<Plov_SpawnProjectile> attacksAdditional;
  std::vector<Plov_SpawnProjectile> predictAttacksAdditional;
  float additionalAttacksDelay = 0.15f;

  void Init() override;
  void Reuse() override;
  void Attacks() override;
  void PredictAttack() override;

 private:
  engine::Routine FireInTurn(std::vector<Plov_SpawnProjectile>* sets);
  static void Hide(std::vector<Plov_SpawnProjectile>& sets);
};
