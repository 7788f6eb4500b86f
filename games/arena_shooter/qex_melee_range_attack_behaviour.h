#pragma once
#include "engine/core/prefab.h"
#include "games/arena_shooter/qex_base_attack_behaviour.h"

// An attack kind the enemies may carry; it adds a projectile template and nothing else.
class QEX_MeleeRangeAttackBehaviour : public QEX_BaseAttackBehaviour {
 public:
  engine::Prefab projectile;
};
