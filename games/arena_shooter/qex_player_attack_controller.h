#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "games/arena_shooter/qex_aim.h"
#include "toolkit/coroutine_item.h"

// The hero's automatic fire: a shot at the nearest enemy in range every few seconds, and the timed special attack
// that a sun gives.
class QEX_PlayerAttackController : public engine::MonoBehaviour {
 public:
  engine::Ref<QEX_AIM> aim;
  float attackDeley = 0.5f;
  float spetialAttackDeley = 0.25f;
  engine::Prefab attackProjectile;
  engine::Prefab spetialAttackProjectile;
  engine::Ref<engine::Transform> spetialAttackStartPosition;
  float startScaleDuration = 0.1f;
  float startScale = 0.1f;
  engine::Ref<engine::ParticleSystem> rageEffect;
  CoroutineItem spetialAttackRoutine;
  bool SpetialAttackEnabled = false;
  engine::Event<> OnAttack;

  const engine::Prefab& CurrentProjectile() const {
    return SpetialAttackEnabled ? spetialAttackProjectile : attackProjectile;
  }

  void Init();
  void Shoot();
  void EnableSpetialAttack(float duration);
  void StopAttacking();

  void OnDestroy() override;

 private:
  engine::Routine FireLoop();
  void EndSpetialAttack();
  engine::Coroutine fireRoutine_;
};
