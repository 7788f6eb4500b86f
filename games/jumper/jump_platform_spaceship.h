#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class JumpPlayerJump;

// The spaceship pickup: whatever carries the player, touching it starts the spaceship's climb.
class JumpPlatformSpaceship : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> spaceship;
  engine::Ref<JumpPlayerJump> player;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
