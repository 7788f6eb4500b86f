#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/dino_runner/dino_animator_controller.h"
#include "games/dino_runner/dino_health_system.h"
#include "games/dino_runner/dino_player_effect_controller.h"
#include "games/dino_runner/dino_player_movement_controller.h"

// The runner: its health drives its lane point (damage drops it back, healing moves it up), its look and its
// sounds; it dies at zero health and stops moving.
class DINO_PlayerController : public engine::MonoBehaviour {
 public:
  engine::Ref<DINO_PlayerMovementController> movementController;
  engine::Ref<DINO_HealthSystem> healthSystem;
  engine::Ref<DINO_AnimatorController> animatorController;
  engine::Ref<engine::Transform> bossParent;
  float speedUpInvDuraiton = 1;
  float damageInvDuraiton = 1;
  engine::Ref<DINO_PlayerEffectController> playerEffectController;
  bool isAlive = false;

  DINO_HealthSystem* HealthSystem() const { return healthSystem.Get(); }
  engine::Transform* BossParent() const { return bossParent.Get(); }

  void Init();
  void DoUpdate();
  void DoFixedUpdate() {}
  void SetInvincible(float duration, bool useScale, bool useIninsiblaEffect);
  void ShowScoreEffect(int score, engine::Transform* position);
  void ReactionRun();

 private:
  void HealthChanged(DINO_HealthSystem* health, int requested);
  void Die(DINO_HealthSystem* health);
  void BlockedHit();
};
