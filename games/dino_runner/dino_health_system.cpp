/*
 * Sends health changes through one setter, which refuses decreases during invincibility, caps the
 * value and raises the events.
 */
#include "games/dino_runner/dino_health_system.h"

#include <algorithm>

#include "toolkit/coroutine_template.h"

void DINO_HealthSystem::SetCurrentHealth(int value) {
  const int h = health;
  if (isInvincible && value < h) {
    OnInvTryDamage.Invoke();
    return;
  }
  if (value > 0) {
    const int clamped = std::min(value, maxHealth);
    // A request above the maximum at full health ends here without an event.
    if (clamped == h) return;
    OnHealthChanged.Invoke(this, value);
    health = clamped;
  } else if (value == 0) {
    health = 0;
    OnZeroHealth.Invoke(this);
  } else if (h != 0) {
    // A negative request at health 0 is dropped silently, unlike a request for exactly 0.
    health = 0;
    OnZeroHealth.Invoke(this);
  }
}

void DINO_HealthSystem::SetInvincible(float duration, bool isRenew) {
  if (!isRenew && isInvincible) return;
  isInvincible = true;
  // Otherwise the older timer could end the new invincibility early.
  invincibleRoutine.Stop();
  if (duration >= 0)
    invincibleRoutine = CoroutineTemplate::WaitAndDoCoroutine(*this, duration, [this] { isInvincible = false; });
}

void DINO_HealthSystem::ForceDisableInvincivble() {
  invincibleRoutine.Stop();
  isInvincible = false;
}
