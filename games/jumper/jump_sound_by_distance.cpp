/*
 * Finds the player once at start, then each frame sets the volume from acDistance at their x-y
 * distance, leaving depth out.
 */
#include "games/jumper/jump_sound_by_distance.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "games/jumper/jump_player_jump.h"

void JumpSoundByDistance::Start() { player = engine::FindObjectOfType<JumpPlayerJump>(); }

void JumpSoundByDistance::Update() {
  if (!audioSource || !player) return;
  const engine::Vector3 d = transform.Position() - player->transform.Position();
  audioSource->SetVolume(acDistance.Evaluate(std::sqrt(d.x * d.x + d.y * d.y)));
}
