#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/layers/layer_mask.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "games/arena_shooter/qex_collectable_animator_controller.h"
#include "games/arena_shooter/qex_collectable_base.h"
#include "toolkit/coroutine_item.h"

// A pickup on the field for a while: taken by the hero, or gone when its time is up, with the same going-away look.
class QEX_Collectable : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Rigidbody2D> colectableRigidbody;
  engine::LayerMask interactableLayer;
  engine::Ref<QEX_CollectableBase> collectableBase;
  engine::Ref<QEX_CollectableAnimatorController> animatorController;
  engine::Ref<engine::ParticleSystem> PickUpParticle;
  float lifeTime = 8;
  CoroutineItem lifeTimeRoutine;

  void Init();
  // Picked up or expired: the going-away look, once.
  void OnPickup();
  bool Gone() const { return gone_; }

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool gone_ = false;
};
