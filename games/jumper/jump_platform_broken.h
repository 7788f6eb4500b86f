#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

class JumpFadePlatform;
class JumpPlayerJump;

// The breaking platform: it gives no bounce; a player falling onto it splits it into two halves that tumble away
// and fade out.
class JumpPlatformBroken : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Rigidbody2D> rbLeft, rbRight;
  engine::Ref<engine::BoxCollider2D> bLeft, bRight;
  engine::Ref<JumpFadePlatform> fadeLeft, fadeRight;
  float forceTorque = 3;
  bool isCollided = false;
  engine::Ref<JumpPlayerJump> player;

  void ActionDead(float velocity_x, float velocity_y);

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
