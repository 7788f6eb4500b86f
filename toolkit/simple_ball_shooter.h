#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/rigidbody.h"

// While the space key is held, an upward impulse of 1 on its body each physics step.
class SimpleBallShooter : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Rigidbody> mRigidbody;
  float ForceValue = 1;  // not read
  bool AddingForce = false;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
};
