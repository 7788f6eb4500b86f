/*
 * Launches a projectile from the fire point towards the target's position at that moment, then
 * runs the base attack.
 */
#include "games/arena_shooter/qex_range_attack_begaviour.h"

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_projectile.h"

void QEX_RangeAttackBegaviour::Attack(engine::Transform& target) {
  engine::Transform* from = firePoint.Get();
  // Without a fire point the shot leaves from the attacker's own position.
  if (!from) from = &transform;
  // With no projectile set, the attack still counts for the base class.
  if (projectile) {
    const engine::Vector3 d = target.Position() - from->Position();
    QEX_GameController* hub = QEX_GameController::Instance();
    engine::GameObject& copy = engine::Instantiate(projectile, from->Position(),
                                                   engine::Quaternion::FromToRotation(engine::Vector3::right(), d),
                                                   hub ? &hub->transform : nullptr);
    // The raw difference will do as a direction, because the projectile's Init normalizes it.
    if (auto* shot = copy.GetComponent<QEX_Projectile>()) shot->Init(d);
  }
  QEX_BaseAttackBehaviour::Attack(target);
}
