#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/recycled_memory.h"
#include "games/arena_shooter/health_layer.h"

// A character's health as a stack of layers, index 0 at the bottom. Hits eat the current layer and carry what is
// left down; heals fill it and climb to the next layer up where that one may be healed.
class QEX_HealthSystem : public engine::MonoBehaviour {
 public:
  // Every spawned enemy fills its own: recycled memory.
  engine::RecycledVector<HealthLayer> helthlayers;
  engine::Event<> OnZeroHealth;
  HPChanged OnHeal;
  HPChanged OnDamage;
  engine::Event<> OnLayerAdd;
  // Set while the hero stands on a bridge; the stay obstacles spare it then.
  bool IsOngoingInvinsible = false;
  float multiplier = 1;

  void Init(float healthMultiplier);
  // A full layer on top, which becomes the current one.
  void AddLayer(int32_t maxHealth, bool isHealable);
  void ApplyDamage(int32_t amount);
  void ApplyHeal(int32_t amount);

  int CurrentHealthLayerIndex() const { return cuerrentHelthLayerIndex; }
  HealthLayer& CurrentHealthLayer() { return helthlayers[static_cast<size_t>(cuerrentHelthLayerIndex)]; }
  const HealthLayer& CurrentHealthLayer() const { return helthlayers[static_cast<size_t>(cuerrentHelthLayerIndex)]; }
  HealthLayer& DefaultHealthLayer() { return helthlayers.front(); }
  int32_t CurrentHealth() const { return helthlayers.empty() ? 0 : CurrentHealthLayer().currentHealth; }
  // Moves health by the layer rules: a lower value is a hit, a higher or equal one a heal.
  void SetCurrentHealth(int32_t value);
  // The layer the next hit lands on: the current one, or, when that is empty, the highest one still holding
  // health; -1 when no layer holds any.
  int HitLayerIndex() const;

  HealthLayer& GetHealthLayer(int i) { return helthlayers[static_cast<size_t>(i)]; }
  bool ContainsIndex(int i) const { return i >= 0 && static_cast<size_t>(i) < helthlayers.size(); }
  float GetHealthPercent(int i) const;

 private:
  void SetIndex(int i);
  void TakeHit(int64_t amount);
  void TakeHeal(int64_t amount);

  int cuerrentHelthLayerIndex = 0;
};
