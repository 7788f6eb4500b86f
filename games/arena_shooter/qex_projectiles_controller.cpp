/*
 * Keeps the list of registered shots, moves them and settles their hits. Each shot adds itself in
 * its Init and removes itself in its OnDestroy, and the hit handler is attached and detached along
 * with it.
 */
#include "games/arena_shooter/qex_projectiles_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_swarm_controller.h"

namespace {
// Room for every shot the hero and a full swarm can have in flight.
constexpr size_t kExpectedShots = 512;
}  // namespace

void QEX_ProjectilesController::Init() {
  _projectiles.clear();
  _projectiles.reserve(kExpectedShots);
}

void QEX_ProjectilesController::Add(QEX_Projectile& projectile) {
  _projectiles.emplace_back(&projectile);
  projectile.OnHit.Add<&QEX_ProjectilesController::Projectile_OnHit>(this);
}

void QEX_ProjectilesController::Remove(QEX_Projectile& projectile) {
  // Runs from the shot's OnDestroy, so the entry is matched by its raw pointer rather than through
  // Get.
  std::erase_if(_projectiles, [&](const engine::Ref<QEX_Projectile>& p) { return p.RawUnchecked() == &projectile; });
  projectile.OnHit.Remove<&QEX_ProjectilesController::Projectile_OnHit>(this);
}

void QEX_ProjectilesController::UpdateMovement() {
  // Indexing with the size read each time still works if a shot is added during the loop, where a
  // reallocation would invalidate iterators.
  for (size_t i = 0; i < _projectiles.size(); ++i)
    if (QEX_Projectile* p = _projectiles[i].Get()) p->UpdateMovement();
}

void QEX_ProjectilesController::Projectile_OnHit(QEX_Projectile* projectile, engine::Collider2D* collider) {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_SwarmController* swarm = hub ? hub->SwarmController() : nullptr;
  QEX_Character* character = nullptr;
  if (swarm && swarm->TryFind(collider, character))
    if (QEX_HealthSystem* health = character->HealthSystem()) health->ApplyDamage(projectile->Damage());
  // The shot goes even when the collider belongs to no character in the swarm; its OnDestroy then
  // takes it off the list.
  engine::Destroy(projectile->gameObject);
}
