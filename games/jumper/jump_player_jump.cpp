/*
 * Holds the player's vehicle, life and best height. Platforms and pickups call the Action methods,
 * which set a vertical speed from jumpForce and may switch vType; Update then tracks the height,
 * raises the camera's target and ends a ride once the climb is over. ActionDead clears isAlive,
 * which stops that tracking and lets the camera begin its drop.
 */
#include "games/jumper/jump_player_jump.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/quaternion.h"
#include "games/jumper/jump_accelerometer.h"
#include "games/jumper/jump_lerp_camera_to_pos.h"
#include "games/jumper/jump_power_controller.h"
#include "games/jumper/jump_sound_controller.h"
#include "games/jumper/jump_ui_controller.h"

namespace {
// Gravity scales: on the spaceship's climb, and on foot.
constexpr float kRideGravityScale = 4;
constexpr float kFootGravityScale = 8;
// The facing turns once the tilt's speed passes this either way.
constexpr float kTurnSpeed = 3;
// Best heights in the tutorial at which play begins.
constexpr float kTutorialHeight = 12;
// The death effect follows 115 below the best height; the camera's target 5 above it.
constexpr float kDeathEffectBelow = 115;
constexpr float kCameraAbove = 5;

}  // namespace

bool JumpPlayerJump::InState(GameState state) {
  const GenericGameController* game = game_.Get();
  return game && game->gameState == state;
}

// Zero without a body, which Update reads as no longer rising.
float JumpPlayerJump::VerticalVelocity() const { return rb ? rb->Velocity().y : 0.0f; }

void JumpPlayerJump::SetVerticalVelocity(float vy) {
  if (!rb) return;
  // Replaces the vertical speed instead of adding to it, so a bounce is equally strong after any
  // fall; the sideways speed is kept.
  rb->SetVelocity({rb->Velocity().x, vy});
}

void JumpPlayerJump::ActionJump() {
  if (anim) anim->SetTrigger("isJumping");
  SetVerticalVelocity(jumpForce);
}

void JumpPlayerJump::ActionJumpLittleMore() {
  if (vType == JumpVehiculeType::FEET_BONUS) {
    ActionBonusFeetJumpMore();
    return;
  }
  if (vType == JumpVehiculeType::SPACESHIP) return;
  if (anim) anim->SetTrigger("isJumping");
  SetVerticalVelocity(1.2f * jumpForce);
}

// This jump does not count against the feet bonus, which survives it while feet jumps remain.
void JumpPlayerJump::ActionJumpMore() {
  if (anim) anim->SetTrigger("isJumping");
  SetVerticalVelocity(1.5f * jumpForce);
  if (currentJumpBonus >= maxJumpBonus) ResetVehicule();
}

void JumpPlayerJump::ActionBonusFeetJumpMore() {
  if (anim) anim->SetTrigger("isFeetJumping");
  SetVerticalVelocity(1.4f * jumpForce);
  ++currentJumpBonus;
  if (auto* sound = JumpSoundController::Instance()) sound->PlayFeetSound();
  // Tested after the speed is set: with a maximum of 3, the third bounce is still a high one and
  // then ends the bonus.
  if (currentJumpBonus >= maxJumpBonus) ResetVehicule();
}

void JumpPlayerJump::ActionJumpFast() {
  // Drops a running feet bonus first, so its animation flag does not stay set during the ride.
  ResetVehicule();
  if (anim) anim->SetBool("isSpaceship", true);
  SetVerticalVelocity(2.5f * jumpForce);
  vType = JumpVehiculeType::SPACESHIP;
  // With the colliders off the climb passes through platforms; Update turns them on again.
  SetCollider(false);
  // Half the foot gravity at 2.5 times the speed climbs about 12.5 times as high as a plain jump:
  // 2.5 squared, doubled.
  if (rb) rb->SetGravityScale(kRideGravityScale);
}

void JumpPlayerJump::ActionFeetSetBonus() {
  if (anim) anim->SetBool("isFeetBonus", true);
  vType = JumpVehiculeType::FEET_BONUS;
  currentJumpBonus = 0;
}

// Clears the feet bonus only. Colliders, gravity and the spaceship animation are restored in
// Update, so this alone must not be used to end a ride.
void JumpPlayerJump::ResetVehicule() {
  if (anim) anim->SetBool("isFeetBonus", false);
  vType = JumpVehiculeType::NORMAL;
}

void JumpPlayerJump::SetCollider(bool value) {
  for (auto* collider : {boxCollider.Get(), PBoxCollider.Get(), feetCollider.Get()})
    if (collider) collider->SetEnabled(value);
}

void JumpPlayerJump::ActionDead() {
  // Enemies and the camera's death line can both call this; only the first call counts.
  if (!isAlive) return;
  // As a trigger the body no longer lands on platforms, so the dead player falls through them.
  if (PBoxCollider) PBoxCollider->SetIsTrigger(true);
  SetVerticalVelocity(0);
  isAlive = false;
  if (anim) anim->SetTrigger("isDead");
  if (psDead) psDead->Play();
  StartCoroutine(StopParticleAfterSecond());
  if (auto* sound = JumpSoundController::Instance()) sound->PlayDeadSound();
  if (auto* power = JumpPowerController::Instance()) power->value = -1;
  if (auto* ui = JumpUIController::Instance()) ui->SetGameOver();
}

engine::Routine JumpPlayerJump::StopParticleAfterSecond() {
  co_await engine::WaitForSeconds(2);
  // Stops new particles only; those already emitted live out their time.
  if (psDead) psDead->emission.rateOverTime = 0.0f;
}

void JumpPlayerJump::SetPosRotation(JumpPlayerRotation jumpRotation) {
  if (jumpRotation == pRotation) return;
  // Leaving LEFT means turning right, which is the unrotated pose; left is a half turn about y.
  if (pRotation == JumpPlayerRotation::LEFT)
    transform.SetRotation(engine::Quaternion::identity());
  else
    transform.SetRotation(engine::Quaternion::Euler(0, 180, 0));
  pRotation = jumpRotation;
}

void JumpPlayerJump::UpdatePosRotation() {
  if (!jAccelerometer) return;
  // A tilt speed from -3 to 3 keeps the last facing, so small wobbles do not flip the player.
  if (jAccelerometer->moveX > kTurnSpeed)
    SetPosRotation(JumpPlayerRotation::RIGHT);
  else if (jAccelerometer->moveX < -kTurnSpeed)
    SetPosRotation(JumpPlayerRotation::LEFT);
}

void JumpPlayerJump::ResetStartPos() {
  SetVerticalVelocity(0);
  // Without this, Update would not raise the camera's target until the old best was passed.
  maxYPos = 0;
  transform.SetPosition({0, startPosY, transform.Position().z});
}

void JumpPlayerJump::SetSimulatedPlayer(bool value) {
  if (rb) rb->SetSimulated(value);
}

void JumpPlayerJump::Update() {
  UpdatePosRotation();
  if (!isAlive) return;
  currentYPos = transform.Position().y;
  if (InState(GameState::TUTO) && currentYPos >= kTutorialHeight) {
    if (auto* ui = JumpUIController::Instance()) ui->ResetPositionGame();
  }
  // Play may have begun just now.
  if (InState(GameState::IN_GAME) && currentYPos > maxYPos) {
    // A new best of 40 puts the death effect at -75 and the camera's target at 45.
    maxYPos = currentYPos;
    if (psDead) {
      const engine::Vector3 at = psDead->transform.Position();
      psDead->transform.SetPosition({at.x, maxYPos - kDeathEffectBelow, at.z});
    }
    if (auto* cam = camera_.Get()) cam->targetPosCam.y = maxYPos + kCameraAbove;
  }
  // Waiting until the player stops rising lets a ride last to its peak instead of ending on the
  // frame after launch.
  if (vType != oldVType && VerticalVelocity() <= 0) {
    if (vType == JumpVehiculeType::SPACESHIP) {
      SetCollider(true);
      if (anim) anim->SetBool("isSpaceship", false);
      if (rb) rb->SetGravityScale(kFootGravityScale);
      vType = JumpVehiculeType::NORMAL;
    } else if (vType == JumpVehiculeType::FEET_BONUS && currentJumpBonus >= maxJumpBonus) {
      ResetVehicule();
    }
    // Marks the change as handled, so this block runs once per switch; a fresh feet bonus passes
    // through it unchanged.
    oldVType = vType;
  }
}
