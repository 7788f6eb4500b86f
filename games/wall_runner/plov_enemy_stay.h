#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "games/wall_runner/plov_enemy.h"

class Plov_Trigger;

// A standing obstacle: it kills even during a leap, unless the shield or the boost protects the player.
class Plov_EnemyStay : public Plov_Enemy {
 public:
  engine::Ref<Plov_Trigger> trigger;
  engine::Ref<engine::Transform> bodyEnemy;
  // Alternative looks; one is drawn once per match.
  std::vector<engine::Ref<engine::Transform>> randomBody;
  engine::Ref<engine::ParticleSystem> destroyParticle;

  void Init() override;
  void Reuse() override;
  void OnHitTrigger() override;

 private:
  void KillEnemy();
};
