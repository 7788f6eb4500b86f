/*
 * Scans the swarm's enemies for the one nearest to this object and returns null when there is none
 * within range.
 */
#include "games/arena_shooter/qex_player_target_controller.h"

#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_swarm_controller.h"

engine::Transform* QEX_PlayerTargetController::GetClosestTarget() {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_SwarmController* swarm = hub ? hub->SwarmController() : nullptr;
  if (!swarm) return nullptr;
  const engine::Vector3 from = transform.Position();
  engine::Transform* best = nullptr;
  // This 0 is never compared, since the first enemy is taken while best is still null.
  float bestDistance = 0;
  for (const auto& e : swarm->Enemies()) {
    QEX_Character* enemy = e.Get();
    if (!enemy) continue;
    const float d = engine::Vector3::Distance(from, enemy->transform.Position());
    // Ties keep the one registered first.
    if (!best || d < bestDistance) {
      best = &enemy->transform;
      bestDistance = d;
    }
  }
  // Testing the nearest is enough, as the others are no closer. The limit is inclusive: at a
  // minRange of 8, a distance of exactly 8 counts.
  return best && bestDistance <= minRange ? best : nullptr;
}
