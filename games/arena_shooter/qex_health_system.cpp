#include "games/arena_shooter/qex_health_system.h"

#include <algorithm>

#include "engine/math/mathf.h"

namespace {
int32_t Saturate(int64_t v) { return engine::Mathf::TruncToInt(static_cast<double>(v)); }
}  // namespace

void QEX_HealthSystem::SetIndex(int i) {
  const int top = static_cast<int>(helthlayers.size()) - 1;
  cuerrentHelthLayerIndex = std::clamp(i, 0, std::max(top, 0));
}

void QEX_HealthSystem::Init(float healthMultiplier) {
  for (HealthLayer& layer : helthlayers) layer.Init(healthMultiplier);
  multiplier = healthMultiplier;
  SetIndex(static_cast<int>(helthlayers.size()) - 1);
}

void QEX_HealthSystem::AddLayer(int32_t maxHealth, bool isHealable) {
  HealthLayer& layer = helthlayers.emplace_back(maxHealth, isHealable);
  layer.Init(multiplier);
  // On top whichever layer is current, so the new layer is the one hits reach first.
  SetIndex(static_cast<int>(helthlayers.size()) - 1);
  OnLayerAdd.Invoke();
}

int QEX_HealthSystem::HitLayerIndex() const {
  if (helthlayers.empty()) return -1;
  if (!CurrentHealthLayer().IsEmpty()) return cuerrentHelthLayerIndex;
  for (int i = static_cast<int>(helthlayers.size()) - 1; i >= 0; --i)
    if (!helthlayers[static_cast<size_t>(i)].IsEmpty()) return i;
  return -1;
}

void QEX_HealthSystem::ApplyDamage(int32_t amount) {
  // A heal can leave an empty layer current; the hit goes to the layer that still holds health instead of being
  // lost, and a character with none left ignores it.
  const int target = HitLayerIndex();
  if (target < 0) return;
  SetIndex(target);
  SetCurrentHealth(Saturate(static_cast<int64_t>(CurrentHealth()) - amount));
  OnDamage.Invoke(amount, CurrentHealth());
}

void QEX_HealthSystem::ApplyHeal(int32_t amount) {
  if (helthlayers.empty()) return;
  SetCurrentHealth(Saturate(static_cast<int64_t>(CurrentHealth()) + amount));
  OnHeal.Invoke(amount, CurrentHealth());
}

void QEX_HealthSystem::SetCurrentHealth(int32_t value) {
  if (helthlayers.empty()) return;
  const int32_t h = CurrentHealth();
  if (value < h)
    TakeHit(static_cast<int64_t>(h) - value);
  else
    TakeHeal(static_cast<int64_t>(value) - h);
  if (cuerrentHelthLayerIndex == 0 && DefaultHealthLayer().IsEmpty()) OnZeroHealth.Invoke();
}

void QEX_HealthSystem::TakeHit(int64_t amount) {
  int64_t d = amount;
  for (;;) {
    const int32_t overflow = CurrentHealthLayer().ApplyDamage(Saturate(d));
    bool moved = false;
    if (CurrentHealthLayer().IsEmpty() && cuerrentHelthLayerIndex > 0) {
      SetIndex(cuerrentHelthLayerIndex - 1);
      moved = true;
    }
    // What goes beyond the bottom layer is dropped.
    if (overflow > 0 && moved) {
      d = overflow;
      continue;
    }
    return;
  }
}

void QEX_HealthSystem::TakeHeal(int64_t amount) {
  int64_t a = amount;
  for (;;) {
    const int32_t surplus = CurrentHealthLayer().ApplyHeal(Saturate(a));
    const int up = cuerrentHelthLayerIndex + 1;
    const bool canClimb = ContainsIndex(up) && helthlayers[static_cast<size_t>(up)].isHealable;
    if (surplus == 0) {
      if (CurrentHealthLayer().IsMaxHP() && canClimb) SetIndex(up);
      return;
    }
    // A surplus with nowhere to go is lost.
    if (!canClimb) return;
    SetIndex(up);
    a = surplus;
  }
}

float QEX_HealthSystem::GetHealthPercent(int i) const {
  if (!ContainsIndex(i)) return 0;
  const HealthLayer& layer = helthlayers[static_cast<size_t>(i)];
  return layer.maxHealth > 0 ? static_cast<float>(layer.currentHealth) / static_cast<float>(layer.maxHealth) : 0.0f;
}
