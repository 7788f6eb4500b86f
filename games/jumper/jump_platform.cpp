/*
 * Answers a live player's collision by platform type: it calls one of the player's jump methods,
 * then starts the matching effects and sound. The player's vehicle matters too, as the feet bonus
 * replaces the plain jump on CLASSIC and CLASSIC_FADE. Dips and fades are only flagged here; their
 * own components run them in later frames.
 */
#include "games/jumper/jump_platform.h"

#include "engine/physics2d/collision_2d.h"
#include "games/jumper/jump_fade_platform.h"
#include "games/jumper/jump_platform_jumped_animation.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/jump_sound_controller.h"
#include "games/jumper/jump_spawn_controller.h"
#include "games/jumper/jump_trail_emit_jump.h"
#include "games/jumper/jump_vfx_controller.h"
#include "games/jumper/scene_names.h"

namespace {
// A breaking-on-use platform goes this long after its bounce.
constexpr float kFadeDestroySeconds = 1.5f;

JumpSoundController* Sound() { return JumpSoundController::Instance(); }
}  // namespace

void JumpPlatform::LaunchAnimation(JumpPlayerJump& player) {
  // A platform without this component gets neither the dip nor the puff.
  auto* dip = GetComponent<JumpPlatformJumpedAnimation>();
  if (!dip) return;
  dip->isJumped = true;
  if (auto* vfx = JumpVFXController::Instance()) {
    const engine::Vector3 at = player.transform.Position();
    vfx->PlayFeet(at.x, at.y, at.z);
  }
}

void JumpPlatform::OnCollisionEnter2D(engine::Collision2D& collision) {
  if (!collision.gameObject.CompareTag(jumper_names::kPlayerTag)) return;
  JumpPlayerJump* player = collision.gameObject.GetComponent<JumpPlayerJump>();
  if (!player || !player->isAlive) return;
  // Downward or zero relative speed counts as landing, so hitting the platform from below gives no
  // bounce.
  const bool landing = collision.relativeVelocity.y <= 0;
  const bool onFeet = player->vType == JumpVehiculeType::FEET_BONUS;
  switch (type) {
    case JumpPlatformJumpType::CLASSIC:
      if (!landing) return;
      if (onFeet) {
        player->ActionBonusFeetJumpMore();
        // Leaves before the dip and platform sound, since the feet jump plays its own sound.
        return;
      }
      player->ActionJump();
      LaunchAnimation(*player);
      if (auto* s = Sound()) s->PlayPlatformTwoSound();
      return;
    case JumpPlatformJumpType::CLASSIC_FADE:
      if (!landing) return;
      if (onFeet) {
        player->ActionBonusFeetJumpMore();
      } else {
        player->ActionJump();
        if (auto* s = Sound()) s->PlayFadePlatformSound();
      }
      if (auto* fade = GetComponent<JumpFadePlatform>()) fade->broke = true;
      // Removes the platform after the delay even when it has no fade component.
      engine::Destroy(gameObject, kFadeDestroySeconds);
      return;
    case JumpPlatformJumpType::CLASSIC_LITTLE_PLUS:
      if (!landing) return;
      // No feet test is needed here: ActionJumpLittleMore hands over to the feet jump itself, and
      // does nothing during a ride.
      player->ActionJumpLittleMore();
      if (auto* s = Sound()) s->PlayMoreJumpSound();
      return;
    case JumpPlatformJumpType::CLASSIC_PLUS:
      if (!landing) return;
      player->ActionJumpMore();
      if (auto* trail = player->GetComponent<JumpTrailEmitJump>()) trail->setEmit();
      if (activeLight) activeLight->SetActive(true);
      LaunchAnimation(*player);
      if (auto* s = Sound()) s->PlayMoreJumpSound();
      return;
    case JumpPlatformJumpType::FAST:
      player->ActionJumpFast();
      if (auto* s = Sound()) s->PlaySpaceShipSound();
      return;
    case JumpPlatformJumpType::HEAD_ENEMY:
      if (!landing) return;
      player->ActionJumpLittleMore();
      // The effect is given the enemy's object, so it is spawned before that object is destroyed.
      if (auto* spawn = JumpSpawnController::Instance()) spawn->SpawnParticle(spawn->EnemyDeadParticle, gameObject);
      engine::Destroy(gameObject);
      if (auto* s = Sound()) s->PlayAlienDeadSound();
      return;
  }
}
