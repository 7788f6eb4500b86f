#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class JumpPlayerJump;

// The feet pickup: a player on foot that walks into it bounces harder for its next three feet jumps.
class JumpPlatformFeet : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> feet;
  engine::Ref<JumpPlayerJump> player;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
