#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "toolkit/coroutine_item.h"

// The integer health of the runner and of each boss, with an invincibility flag on its own timer. For the runner
// the health is also a place on the track: it steers to lane point health - 1.
class DINO_HealthSystem : public engine::MonoBehaviour {
 public:
  int startHealth = 3;
  int maxHealth = 3;

  // Raised when the health is set to 0 (again on every set to 0).
  engine::Event<DINO_HealthSystem*> OnZeroHealth;
  // Raised with the requested value before a change is stored: listeners compare it with CurrentHealth().
  engine::Event<DINO_HealthSystem*, int> OnHealthChanged;
  // A decrease refused because of the invincibility.
  engine::Event<> OnInvTryDamage;

  int CurrentHealth() const { return health; }
  void SetCurrentHealth(int value);
  bool IsInvincible() const { return isInvincible; }

  void Init() { SetCurrentHealth(startHealth); }
  void FullHeal() { SetCurrentHealth(startHealth); }
  // Without isRenew a running invincibility is left as it is. A negative duration lasts until cleared.
  void SetInvincible(float duration, bool isRenew);
  void ForceDisableInvincivble();

 private:
  int health = 0;
  bool isInvincible = false;
  CoroutineItem invincibleRoutine;
};
