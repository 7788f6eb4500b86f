#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics2d/collider_2d.h"
#include "games/arena_shooter/qex_base_movement.h"
#include "games/arena_shooter/qex_health_system.h"

class QEX_CharacterDamageDisplayer;

// The hero and every enemy: layered health, a mover, and a death announced once.
class QEX_Character : public engine::MonoBehaviour {
 public:
  engine::Ref<QEX_HealthSystem> healthSystem;
  engine::Ref<QEX_BaseMovement> movementController;
  // Hide the object at death and destroy it waitToDestroy seconds later.
  bool IsAutoDeathDestroy = true;
  engine::Ref<QEX_CharacterDamageDisplayer> characterDamageDisplayer;
  engine::Event<QEX_Character*> OnDie;
  float waitToDestroy = 0.1f;

  QEX_HealthSystem* HealthSystem() const { return healthSystem.Get(); }
  QEX_CharacterDamageDisplayer* CharacterDamageDisplayer() const { return characterDamageDisplayer.Get(); }
  bool IsAlive() const { return isAlive_; }

  virtual engine::Collider2D* Collider() const = 0;
  virtual void Init();
  virtual void DoUpdate() = 0;
  virtual void DoFixedUpdate() = 0;
  // Once per life: a second call (a late layer emptied again) announces nothing.
  virtual void Die();
  virtual void OnPlayerDie() = 0;

  void OnDestroy() override;

 protected:
  bool isAlive_ = false;
};
