#pragma once
#include <cstdint>

#include "engine/core/event.h"

// (valueChanged, newValue) of a heal or a hit.
using HPChanged = engine::Event<int32_t, int32_t>;

// One layer of a character's health: its capacity is maxHealth times the multiplier, truncated.
struct HealthLayer {
  int32_t currentHealth = 0;
  int32_t maxHealth = 0;
  float multiplier = 1;
  bool isHealable = true;
  HPChanged OnHeal;
  HPChanged OnDamage;

  HealthLayer() = default;
  HealthLayer(int32_t maxHealth, bool isHealable) : maxHealth(maxHealth), isHealable(isHealable) {}

  int32_t MaxHealth() const;
  bool IsMaxHP() const { return currentHealth >= MaxHealth(); }
  bool IsEmpty() const { return currentHealth <= 0; }

  // Sets the multiplier and fills the layer.
  void Init(float layerMultiplier);
  // Takes the hit and gives back what went beyond the layer's health; an empty layer takes nothing.
  int32_t ApplyDamage(int32_t amount);
  // Takes the heal and gives back what did not fit; a layer that may not be healed takes nothing.
  int32_t ApplyHeal(int32_t amount);
};
