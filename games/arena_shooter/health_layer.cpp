/*
 * Each hit or heal is worked out in 64 bits, so adding or subtracting two 32-bit amounts cannot
 * wrap. The layer keeps what fits between 0 and its capacity and returns the rest, which a caller
 * can pass on.
 */
#include "games/arena_shooter/health_layer.h"

#include "engine/math/mathf.h"

namespace {
int32_t Saturate(int64_t v) { return engine::Mathf::TruncToInt(static_cast<double>(v)); }
}  // namespace

int32_t HealthLayer::MaxHealth() const {
  return engine::Mathf::TruncToInt(static_cast<double>(multiplier) * static_cast<double>(maxHealth));
}

void HealthLayer::Init(float layerMultiplier) {
  multiplier = layerMultiplier;
  currentHealth = MaxHealth();
}

int32_t HealthLayer::ApplyDamage(int32_t amount) {
  if (IsEmpty()) return 0;
  const int64_t left = static_cast<int64_t>(currentHealth) - amount;
  int32_t overflow = 0;
  // At 30 health a hit of 50 gives -20: health becomes 0 and 20 is returned, while OnDamage still
  // reports the full 50.
  if (left < 0) {
    currentHealth = 0;
    overflow = Saturate(-left);
  } else {
    currentHealth = Saturate(left);
  }
  OnDamage.Invoke(amount, currentHealth);
  return overflow;
}

int32_t HealthLayer::ApplyHeal(int32_t amount) {
  if (!isHealable) return 0;
  const int64_t n = static_cast<int64_t>(currentHealth) + amount;
  const int32_t capacity = MaxHealth();
  if (n <= capacity) {
    currentHealth = Saturate(n);
    OnHeal.Invoke(amount, currentHealth);
    return 0;
  }
  const int32_t old = currentHealth;
  currentHealth = capacity;
  // Here OnHeal reports only the health gained: at 90 of 100, a heal of 25 reports 10 and returns
  // 15.
  OnHeal.Invoke(Saturate(static_cast<int64_t>(capacity) - old), capacity);
  return Saturate(n - capacity);
}
