#pragma once
#include "toolkit/i_deadable.h"
#include "toolkit/ragdoll_body.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

// On the death of the IDeadable on its object: turns on the ragdoll and pushes it.
class RagdollOnDeath : public engine::MonoBehaviour {
 public:
  engine::Ref<RagdollBody> ragdollBody;
  float pushForce = 10;
  engine::Vector3 pushDirectionRelative;
  engine::Ref<IDeadable> deadable;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnDeath();
  engine::Event<>::Id subscription = 0;
};
