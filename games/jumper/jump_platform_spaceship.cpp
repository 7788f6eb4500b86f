/*
 * Hides the ship, plays its sound and launches the player found in Start, not the object that
 * touched it; with none found, it hides and sounds without a launch.
 */
#include "games/jumper/jump_platform_spaceship.h"

#include "engine/core/runtime.h"
#include "engine/physics2d/collider_2d.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/jump_sound_controller.h"
#include "games/jumper/scene_names.h"

void JumpPlatformSpaceship::Start() { player = engine::FindObjectOfType<JumpPlayerJump>(); }

void JumpPlatformSpaceship::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag(jumper_names::kPlayerTag)) return;
  engine::SetActive(spaceship.Get(), false);
  if (auto* sound = JumpSoundController::Instance()) sound->PlaySpaceShipSound();
  if (player) player->ActionJumpFast();
}
