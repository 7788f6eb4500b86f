#pragma once
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/particles/particle_system.h"
#include "games/arena_shooter/qex_health_system.h"

// Floating texts over a character: its heals, its hits and the points it was worth.
class QEX_CharacterDamageDisplayer : public engine::MonoBehaviour {
 public:
  engine::Ref<QEX_HealthSystem> healthSystem;
  engine::Ref<engine::ParticleSystem> healparticle;
  // Floating-text templates (a DamageText on each).
  engine::Prefab damageText;
  engine::Prefab scoreText;
  engine::Prefab healText;
  engine::Vector3 spawnOffset{0, 1, 0};

  void ShowHealText(std::string_view text);
  void ShowDamageText(std::string_view text);
  void ShowScoreText(std::string_view text);
  void Validate() { healthSystem = GetComponent<QEX_HealthSystem>(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Healed(int32_t amount, int32_t newHealth);
  void Damaged(int32_t amount, int32_t newHealth);
  // A copy of the template over the character, unrotated and without a parent, showing prefix + text.
  void Spawn(const engine::Prefab& text, std::string_view prefix, std::string_view value);

  HPChanged::Id healId_ = 0, damageId_ = 0;
};
