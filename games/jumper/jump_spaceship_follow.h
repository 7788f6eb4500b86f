#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// The companion ship: each physics step it closes part of the way to a point above the player.
class JumpSpaceshipFollow : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> JumpPlayer;
  float smoothTime = 0;
  float upFromPlayer = 0;

  void FixedUpdate() override;
};
