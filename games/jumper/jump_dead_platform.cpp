/*
 * Passes a touch by the player's second trigger on to ActionDead, which ignores repeats once the
 * player is dead.
 */
#include "games/jumper/jump_dead_platform.h"

#include "engine/core/runtime.h"
#include "engine/physics2d/collider_2d.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/scene_names.h"

void JumpDeadPlatform::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag(jumper_names::kSecondTriggerTag)) return;
  if (auto* player = engine::FindObjectOfType<JumpPlayerJump>()) player->ActionDead();
}
