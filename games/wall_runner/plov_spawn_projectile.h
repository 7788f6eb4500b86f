#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

class Plov_Projectile;

// One set of projectiles an enemy fires together, each from the spawn point toward its own target point.
class Plov_SpawnProjectile {
 public:
  std::vector<engine::Ref<Plov_Projectile>> projectile;
  // One target per projectile, in the same order.
  std::vector<engine::Ref<engine::Transform>> pointToFly;
  engine::Ref<engine::Transform> spawnPoint;

  engine::Transform* SpawnPoint() const { return spawnPoint.Get(); }
  // Fires the set.
  void Init();
  void ResetPosition();
  void DisableAll();
  // The first target, or none.
  engine::Transform* GetPointsSec() const;
};
