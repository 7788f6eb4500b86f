#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collider_2d.h"
#include "games/arena_shooter/qex_projectile.h"

// The shots in flight: moved each physics step, and a hit's damage goes to the character it touched.
class QEX_ProjectilesController : public engine::MonoBehaviour {
 public:
  void Init();
  void Add(QEX_Projectile& projectile);
  void Remove(QEX_Projectile& projectile);
  void UpdateMovement();
  int Count() const { return static_cast<int>(_projectiles.size()); }

 private:
  void Projectile_OnHit(QEX_Projectile* projectile, engine::Collider2D* collider);

  std::vector<engine::Ref<QEX_Projectile>> _projectiles;
};
