#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "games/jumper/jump_platform_jump_type.h"

class JumpPlayerJump;

// A surface the player bounces off, by its jump type (a stompable enemy is one too). Only a landing counts for
// every type but FAST, which launches from any side.
class JumpPlatform : public engine::MonoBehaviour {
 public:
  JumpPlatformJumpType type = JumpPlatformJumpType::CLASSIC;
  // Shown once bounced on, for CLASSIC_PLUS.
  engine::Ref<engine::GameObject> activeLight;

  // The dip under the bounce, with the puff at the player's feet.
  void LaunchAnimation(JumpPlayerJump& player);

  void OnCollisionEnter2D(engine::Collision2D& collision) override;
};
