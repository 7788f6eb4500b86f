#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/transform.h"

// One way an enemy attacks: a range, a damage and a cooldown on game time.
class QEX_BaseAttackBehaviour : public engine::MonoBehaviour {
 public:
  float attackRange = 5;
  int32_t attackDamage = 1;
  float attackDelay = 1;
  // Game time of the next allowed attack.
  float nextTimeToAttack = 0;

  virtual bool InRange(const engine::Transform& target) const;
  // The same from a position of this object already read this step.
  bool InRangeFrom(engine::Vector3 at, const engine::Transform& target) const;
  virtual bool CanAttack(const engine::Transform& target) const;
  virtual void Attack(engine::Transform& target);
  bool HasCD() const;
  void Init() { SetNextTimeToAttack(); }
  void SetNextTimeToAttack();

 protected:
  static float GameTime();
};
