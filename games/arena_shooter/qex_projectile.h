#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/layers/layer_mask.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/collider_2d.h"

// A shot flying straight at a fixed speed, moved on the physics step; it hits the first collider on its layers
// and goes, or goes when its lifetime is over.
class QEX_Projectile : public engine::MonoBehaviour {
 public:
  engine::LayerMask InteractLayer;
  float speed = 10;
  float lifeTime = 2;
  int32_t damage = 1;
  engine::Vector3 moveDirection;
  engine::Event<QEX_Projectile*, engine::Collider2D*> OnHit;

  int32_t Damage() const { return damage; }
  void Init(engine::Vector3 direction);
  void UpdateMovement();

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;

 private:
  // A shot hits once, though its object stays until the frame ends.
  bool hit_ = false;
};
