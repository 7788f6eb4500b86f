/*
 * Gives the feet bonus to a live player in the NORMAL state; during a ride or a running bonus the
 * pickup stays visible and unused.
 */
#include "games/jumper/jump_platform_feet.h"

#include "engine/physics2d/collider_2d.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/scene_names.h"

void JumpPlatformFeet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.CompareTag(jumper_names::kPlayerTag)) return;
  JumpPlayerJump* p = other.gameObject.GetComponentInParent<JumpPlayerJump>();
  if (!p || !p->isAlive || p->vType != JumpVehiculeType::NORMAL) return;
  engine::SetActive(feet.Get(), false);
  p->ActionFeetSetBonus();
}
