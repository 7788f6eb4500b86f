#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "games/arena_shooter/qex_health_system.h"

// Shakes the character at each hit and sparks while it still lives.
class QEX_CharacterDamageAnimation : public engine::MonoBehaviour {
 public:
  engine::Ref<QEX_HealthSystem> healthSystem;
  float shakeDuration = 0.2f;
  float shakeStrength = 0.2f;
  engine::Ref<engine::ParticleSystem> onHitParticle;

  // The editor step: the health system on the same object.
  void Validate() { healthSystem = GetComponent<QEX_HealthSystem>(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Damaged(int32_t amount, int32_t newHealth);
  HPChanged::Id damageId_ = 0;
};
