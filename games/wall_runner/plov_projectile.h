#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/wall_runner/plov_two_point_move.h"

class Plov_Trigger;

// A thrown projectile. A touch asks the hub whether the player dies; one that did not kill is destroyed.
class Plov_Projectile : public engine::MonoBehaviour {
 public:
  Plov_TwoPointMove mover;
  engine::Ref<engine::Transform> bodyProjectile;
  engine::Ref<Plov_Trigger> trigger;

  virtual Plov_TwoPointMove& Mover() { return mover; }
  virtual void Init();
  virtual void Die();
  virtual void OnHitTrigger();
  virtual void Disable();
  virtual void StartAttack();
  virtual void SetSpawnPosition(engine::Transform& point);

  void Start() override { Init(); }

 private:
  void Touched() { OnHitTrigger(); }
};
