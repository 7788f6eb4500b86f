/*
 * Keeps the side triggers at the player's height and carries a player who touches one across, by
 * changing x alone.
 */
#include "games/jumper/jump_collider_follow_player.h"

#include "engine/physics2d/collider_2d.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/scene_names.h"

namespace {
void MoveToX(engine::Transform& t, float x) {
  const engine::Vector3 at = t.Position();
  t.SetPosition({x, at.y, at.z});
}
}  // namespace

void JumpColliderFollowPlayer::Update() {
  if (!Player) return;
  const engine::Vector3 at = Player->transform.Position();
  // Centred at x 0, whatever the player's own x.
  transform.SetPosition({0, at.y, at.z});
}

void JumpColliderFollowPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag(jumper_names::kPlayerTag) || !Player) return;
  // Facing left leads to startXRight, any other facing to startXLeft.
  const float x = Player->pRotation == JumpPlayerRotation::LEFT ? startXRight : startXLeft;
  MoveToX(Player->transform, x);
  if (spaceShip) MoveToX(*spaceShip, x);
}
