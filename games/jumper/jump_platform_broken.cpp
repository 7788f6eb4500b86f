/*
 * Splits the platform once, when the player's first trigger enters it without rising. ActionDead
 * wakes the two halves as physics bodies and starts their fades; isCollided keeps a later contact
 * from splitting it again.
 */
#include "games/jumper/jump_platform_broken.h"

#include "engine/core/runtime.h"
#include "engine/physics2d/collider_2d.h"
#include "games/jumper/jump_fade_platform.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/jump_sound_controller.h"
#include "games/jumper/scene_names.h"

void JumpPlatformBroken::Start() { player = engine::FindObjectOfType<JumpPlayerJump>(); }

void JumpPlatformBroken::OnTriggerEnter2D(engine::Collider2D& other) {
  if (isCollided || !other.CompareTag(jumper_names::kFirstTriggerTag)) return;
  if (!player || !player->rb) return;
  const engine::Vector2 v = player->rb->Velocity();
  // A rising player passes through; zero speed still breaks it.
  if (v.y > 0) return;
  ActionDead(v.x, v.y);
}

void JumpPlatformBroken::ActionDead(float velocity_x, float velocity_y) {
  isCollided = true;
  // A player falling at -20 sends both halves down at -10.
  const engine::Vector2 half{velocity_x * 0.5f, velocity_y * 0.5f};
  struct Side {
    engine::Rigidbody2D* body;
    engine::BoxCollider2D* collider;
    float torque;
  };
  // Opposite torques make the halves spin apart; a missing collider or body is skipped on its own.
  for (const Side& side : {Side{rbLeft.Get(), bLeft.Get(), forceTorque}, Side{rbRight.Get(), bRight.Get(), -forceTorque}}) {
    if (side.collider) side.collider->SetEnabled(true);
    if (!side.body) continue;
    side.body->SetSimulated(true);
    side.body->SetVelocity(half);
    side.body->AddTorque(side.torque, engine::ForceMode2D::Impulse);
  }
  if (auto* sound = JumpSoundController::Instance()) sound->PlayBrokenPlatformSound();
  if (fadeLeft) fadeLeft->broke = true;
  if (fadeRight) fadeRight->broke = true;
}
