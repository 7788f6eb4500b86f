/*
 * The cooldown is one deadline on game time: attacking moves it to now plus attackDelay. Range is
 * a separate test, so a caller needs both InRange and CanAttack.
 */
#include "games/arena_shooter/qex_base_attack_behaviour.h"

#include "engine/core/runtime.h"

float QEX_BaseAttackBehaviour::GameTime() { return engine::Rt().time.Now(); }

bool QEX_BaseAttackBehaviour::InRange(const engine::Transform& target) const {
  return InRangeFrom(transform.Position(), target);
}

bool QEX_BaseAttackBehaviour::InRangeFrom(engine::Vector3 at, const engine::Transform& target) const {
  return engine::Vector3::Distance(at, target.Position()) <= attackRange;
}

bool QEX_BaseAttackBehaviour::CanAttack(const engine::Transform&) const { return HasCD(); }

// True once the cooldown is over. The comparison is strict: after an attack at 10 with a delay of
// 1, exactly 11 is still too early.
bool QEX_BaseAttackBehaviour::HasCD() const { return GameTime() > nextTimeToAttack; }

void QEX_BaseAttackBehaviour::Attack(engine::Transform&) { SetNextTimeToAttack(); }

void QEX_BaseAttackBehaviour::SetNextTimeToAttack() { nextTimeToAttack = GameTime() + attackDelay; }
