/*
 * A target must pass the base check and be on the interaction layer, yet the damage goes to the
 * hub's hero, whichever transform was passed in.
 */
#include "games/arena_shooter/qex_melee_attack_behaviour.h"

#include "engine/core/game_object.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_player_controller.h"

bool QEX_MeleeAttackBehaviour::CanAttack(const engine::Transform& target) const {
  return QEX_BaseAttackBehaviour::CanAttack(target) && interactionLayer.Contains(target.gameObject.layer);
}

void QEX_MeleeAttackBehaviour::Attack(engine::Transform& target) {
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_PlayerController* hero = hub->PlayerController())
      if (QEX_HealthSystem* health = hero->HealthSystem()) health->ApplyDamage(attackDamage);
  // The base step runs even when there was no hero to hurt.
  QEX_BaseAttackBehaviour::Attack(target);
}
