/*
 * Asks the spawn controller for one more step when a collider with the spawn trigger tag first
 * enters.
 */
#include "games/jumper/jump_checking_to_add_platform.h"

#include "engine/core/runtime.h"
#include "engine/physics2d/collider_2d.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/jump_spawn_controller.h"
#include "games/jumper/scene_names.h"

void JumpCheckingToAddPlatform::Start() { mPlayer = engine::FindObjectOfType<JumpPlayerJump>(); }

void JumpCheckingToAddPlatform::OnTriggerEnter2D(engine::Collider2D& other) {
  if (isSpawned || !other.CompareTag(jumper_names::kSpawnTriggerTag)) return;
  // Set before the controller is looked up, so this marker never asks twice.
  isSpawned = true;
  if (auto* spawn = JumpSpawnController::Instance()) spawn->GenerateNextStep();
}
