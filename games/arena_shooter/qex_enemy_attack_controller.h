#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/arena_shooter/qex_melee_attack_behaviour.h"
#include "games/arena_shooter/qex_range_attack_begaviour.h"

// An enemy's attacks: the behaviours on its object and the target they aim at.
class QEX_EnemyAttackController : public engine::MonoBehaviour {
 public:
  static constexpr const char* kAttackSound = "enemieAttack";

  engine::Ref<QEX_MeleeAttackBehaviour> meleeAttackBehaviour;
  engine::Ref<QEX_RangeAttackBegaviour> rangeAttackBehaviour;
  engine::Ref<engine::Transform> target;

  bool HasMeleeAttack() const { return static_cast<bool>(meleeAttackBehaviour); }
  bool HasRangeAttack() const { return static_cast<bool>(rangeAttackBehaviour); }
  bool HasTarget() const { return static_cast<bool>(target); }
  // From the enemy's position as read this step (at).
  bool InMeleeRange(engine::Vector3 at) const;
  bool InRangeRange(engine::Vector3 at) const;
  bool CanRangeAttack() const;
  void HandleMeleeAttack();
  void HandleRangeAttack();
  // No attack before one full delay.
  void Init();
  void SetTarget(engine::Transform* newTarget) { target = newTarget; }
  // The editor step: the behaviours on the same object.
  void Validate();
};
