#pragma once
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "games/arena_shooter/qex_base_attack_behaviour.h"

// A shot from the fire point at the target.
class QEX_RangeAttackBegaviour : public QEX_BaseAttackBehaviour {
 public:
  engine::Prefab projectile;
  engine::Ref<engine::Transform> firePoint;

  void Attack(engine::Transform& target) override;
};
