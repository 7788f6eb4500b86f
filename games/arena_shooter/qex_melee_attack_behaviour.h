#pragma once
#include "engine/layers/layer_mask.h"
#include "games/arena_shooter/qex_base_attack_behaviour.h"

// A bite at close range: it always hurts the arena's hero.
class QEX_MeleeAttackBehaviour : public QEX_BaseAttackBehaviour {
 public:
  engine::LayerMask interactionLayer;

  bool CanAttack(const engine::Transform& target) const override;
  void Attack(engine::Transform& target) override;
};
