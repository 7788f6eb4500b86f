#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics2d/rigidbody_2d.h"

class JumpPlayerJump;

// Tilt steering: each physics step, in every phase, the device's sideways tilt sets the player's horizontal speed.
class JumpAccelerometer : public engine::MonoBehaviour {
 public:
  engine::Ref<JumpPlayerJump> playerJump;
  engine::Ref<engine::Rigidbody2D> rigid2d;
  float speed = 10;
  // The last horizontal speed set.
  float moveX = 0;

  void Start() override;
  void FixedUpdate() override;
};
