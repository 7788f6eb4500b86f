/*
 * Destroys the whole object behind any collider that enters, sparing those tagged as player or
 * pipe.
 */
#include "games/jumper/jump_checking_platform_remover.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "games/jumper/scene_names.h"

void JumpCheckingPlatformRemover::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.CompareTag(jumper_names::kPlayerTag) || other.CompareTag(jumper_names::kPipeTag)) return;
  engine::Destroy(other.gameObject);
}
