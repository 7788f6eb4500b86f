/*
 * Sends each projectile from the shared spawn point to the target with the same index, and can put
 * the whole set back or disable it.
 */
#include "games/wall_runner/plov_spawn_projectile.h"

#include "games/wall_runner/plov_projectile.h"

void Plov_SpawnProjectile::Init() {
  for (size_t i = 0; i < projectile.size(); ++i) {
    Plov_Projectile* p = projectile[i].Get();
    // An empty slot still uses up its index, so the projectiles after it keep their own targets.
    if (!p) continue;
    // A projectile without a target of its own stays where it is.
    if (i >= pointToFly.size()) continue;
    // The path is set before the attack starts, so the attack has its two points.
    p->Mover().SetPointsForMove({spawnPoint, pointToFly[i]});
    p->StartAttack();
  }
}

void Plov_SpawnProjectile::ResetPosition() {
  engine::Transform* spawn = spawnPoint.Get();
  if (!spawn) return;
  for (auto& p : projectile)
    if (Plov_Projectile* projectile = p.Get()) projectile->SetSpawnPosition(*spawn);
}

void Plov_SpawnProjectile::DisableAll() {
  for (auto& p : projectile)
    if (Plov_Projectile* projectile = p.Get()) projectile->Disable();
}

engine::Transform* Plov_SpawnProjectile::GetPointsSec() const {
  return pointToFly.empty() ? nullptr : pointToFly.front().Get();
}
