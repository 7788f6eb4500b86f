#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/wall_runner/plov_enemy.h"
#include "games/wall_runner/plov_spawn_projectile.h"

class Plov_AnimatorController;
class Plov_Trigger;

// A monkey that throws its projectile sets when the player passes its shoot zones. Touched by a running player it
// kills (unless the player smashes this kind); touched otherwise it is knocked off.
class Plov_AttackEnemy : public Plov_Enemy {
 public:
  static constexpr float TIME_DIE = 0.15f;
  Plov_SpawnProjectile attacks;
  Plov_SpawnProjectile predictAttacks;
  engine::Ref<Plov_Trigger> triggerEnemy;
  engine::Ref<Plov_Trigger> triggerToShoot;
  engine::Ref<Plov_Trigger> triggerToPredictShoot;
  std::vector<engine::Ref<engine::Transform>> bodyEnemy;
  engine::Ref<Plov_AnimatorController> animatorScript;
  // The running player knocks this one over instead of being hit.
  bool isCanDieFromRun = false;

  void Init() override;
  void Reuse() override;
  void OnHitTrigger() override;
  virtual void Attacks();
  virtual void PredictAttack();

 protected:
  void TriggerAnimation(bool attack);

 private:
  void KillEnemy();
  void HideBody();
  void ShootTouched() { Attacks(); }
  void PredictTouched() { PredictAttack(); }
};
