#pragma once
#include "engine/core/ref.h"
#include "games/arena_shooter/qex_animator_controller.h"
#include "games/arena_shooter/qex_character.h"
#include "games/arena_shooter/qex_enemy_attack_controller.h"
#include "games/arena_shooter/qex_enemy_movement_controller.h"

// An enemy: chases the hero, bites in melee range and shoots in ranged range, and dies with its effects.
class QEX_Enemy : public QEX_Character {
 public:
  static constexpr const char* kDieSound = "enemieDie";

  engine::Ref<QEX_AnimatorController> animatorController;
  engine::Ref<QEX_EnemyAttackController> attackController;
  // Seconds a body that is not hidden at death lies before it goes.
  float afterDeathLifeTime = 10;
  float scaleTime = 0.5f;

  QEX_EnemyMovementController* MovementController() const;
  QEX_EnemyAttackController* AttackController() const { return attackController.Get(); }
  engine::Collider2D* Collider() const override;

  void Init() override;
  void Init(float healthMultiplier);
  void SetTaget(engine::Transform* target);
  void DoUpdate() override {}
  void DoFixedUpdate() override;
  void OnPlayerDie() override;

 private:
  void ZeroHealth();
  void Turned(engine::Vector3 direction);
  void ShrinkAway();
};
