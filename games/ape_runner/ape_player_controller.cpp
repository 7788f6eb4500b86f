/*
 * Runs the ape: Init or InitTutorial sets canMove and subscribes to swipes, which then call Jump
 * or Slide. Update ticks the timers, checks the height limits, raises the speed, probes the ground
 * and writes the body's velocity, then works out take-off and landing. FixedUpdate carries out the
 * changes that wait for physics steps, counted in lianaJumpSteps and restoreRadiusSteps.
 * isOnGround links these parts: Update sets it from the probe or forces it true during a slide,
 * and Jump and Slide read it.
 */
#include "games/ape_runner/ape_player_controller.h"

#include <span>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/physics.h"
#include "games/ape_runner/ape_camera_follower.h"
#include "games/ape_runner/ape_character_behaviour.h"
#include "games/ape_runner/ape_player_animation_controller.h"
#include "games/ape_runner/ape_player_invincible_visualizer.h"
#include "games/ape_runner/ape_player_vfx_controller.h"
#include "toolkit/anime_effect_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/camera_shaker.h"
#include "toolkit/swipe_system.h"

namespace Vinebrook {

namespace {
// Capsule shapes: running, sliding, hanging from a horizontal liana.
constexpr float kRunHeight = 2, kSlideHeight = 1, kHangHeight = 3;
// Running and sliding both keep the capsule's bottom at y 0: 1 - 2/2 = 0 and 0.5 - 1/2 = 0.
// Hanging reaches from y -2 to y 1.
constexpr engine::Vector3 kRunCentre{0, 1, 0}, kSlideCentre{0, 0.5f, 0}, kHangCentre{0, -0.5f, 0};
constexpr float kSwingLockSeconds = 0.75f;
constexpr float kLianaBoostDecay = 3;
constexpr float kFallOutBelow = -10, kThrownOutAbove = 20;
}  // namespace

ApePlayerController* ApePlayerController::Of(const engine::Collider& other) {
  return other.gameObject.GetComponent<ApePlayerController>();
}

ApePlayerAnimationController* ApePlayerController::PlayerAnimationController() const {
  return playerAnimationController.Get();
}
ApePlayerBehaviour* ApePlayerController::PlayerBehaviour() const { return playerBehaviour.Get(); }

// Without a behaviour component the ape counts as alive.
bool ApePlayerController::IsDead() const {
  const ApePlayerBehaviour* b = playerBehaviour.Get();
  return b && b->IsDead();
}

void ApePlayerController::PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(name);
}
void ApePlayerController::StopSound(const char* name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Stop(name);
}

void ApePlayerController::SubscribeSwipe() {
  // The flag prevents a second handler, which would act twice on each swipe. It is set only when a
  // swipe system was found, so a later call can try again.
  if (swipeSubscribed) return;
  if (SwipeSystem* swipes = SwipeSystem::Instance()) {
    swipes->OnEightSwipe.Add<&ApePlayerController::OnSwipe>(this);
    swipeSubscribed = true;
  }
}

void ApePlayerController::UnsubscribeSwipe() {
  if (!swipeSubscribed) return;
  swipeSubscribed = false;
  if (SwipeSystem* swipes = SwipeSystem::Instance()) swipes->OnEightSwipe.Remove<&ApePlayerController::OnSwipe>(this);
}

void ApePlayerController::AnimatorRunning(bool value) {
  if (auto* anim = playerAnimationController.Get()) anim->Running(value);
}

void ApePlayerController::SetCapsule(float height, engine::Vector3 centre) {
  if (engine::CapsuleCollider* c = myCollider.Get()) {
    c->SetHeight(height);
    c->SetCenter(centre);
  }
}

void ApePlayerController::StartRunning() {
  AnimatorRunning(true);
  if (auto* vfx = playerVFXController.Get()) {
    vfx->SetMovePacticlesRate(moveMaxParticles);
    vfx->PlayMoveEffect();
  }
  if (AnimeEffectController* lines = AnimeEffectController::Instance()) lines->SetTarget(this);
  if (ApeCameraFollower* camera = ApeCameraFollower::Instance()) camera->SetTarget(&transform);
}

void ApePlayerController::Init() {
  SubscribeSwipe();
  StartRunning();
  playerSliding = false;
  canMove = true;
  lianaJumpSpeedLocal = 0;
  StopSound(APE_DIE);
}

void ApePlayerController::InitTutorial() { StartCoroutine(InitTutorialRoutine()); }

engine::Routine ApePlayerController::InitTutorialRoutine() {
  StartRunning();
  canMove = true;
  lianaJumpSpeedLocal = 0;
  co_await engine::WaitForSeconds(1);
  // The ape may die during the wait, and subscribing then would undo the unsubscribe already done
  // in Die.
  if (!IsDead()) SubscribeSwipe();
}

void ApePlayerController::OnSwipe(SwipeData data) {
  if (IsDead()) return;
  switch (data.Direction) {
    case SwipeDirection::Up:
    case SwipeDirection::UpRight:
    case SwipeDirection::UpLeft: Jump(); break;
    case SwipeDirection::Down:
    case SwipeDirection::DownRight:
    case SwipeDirection::DownLeft: Slide(false); break;
    default: break;
  }
}

void ApePlayerController::Jump() {
  if (isUndesruptedSlide) return;
  engine::Rigidbody* body = myRigidbody.Get();
  if (!body) return;
  // Update holds isOnGround true during a slide, so a jump can cut the slide short. The timer is
  // stopped as well, or it would call StopSliding again in mid-air.
  if (isOnGround) {
    if (playerSliding) {
      endSlideRoutine.Stop();
      StopSliding();
    }
    if (auto* anim = playerAnimationController.Get()) {
      anim->Running(false);
      anim->Jumping(true);
    }
    if (auto* vfx = playerVFXController.Get()) vfx->PlayJumpEffect();
    PlaySound(APE_JUMP);
    // The vertical speed is replaced, not added to, so the jump starts equally fast whatever the
    // body was doing.
    body->SetVelocity({body->Velocity().x, jumpForce, 0});
  } else if (playerSwinging) {
    // The swing has to end before canSwinging is cleared: SwingingHorizontalLiana returns at once
    // while the lock is on, and the body would stay frozen in Y.
    SwingingHorizontalLiana(false);
    canSwinging = false;
    canSwingingRoutine.Start(kSwingLockSeconds);
    // After the next physics step: two fixed updates from now.
    lianaJumpSteps = 2;
  }
}

// FixedUpdate calls this when lianaJumpSteps runs out, after Jump has already lifted the Y freeze.
void ApePlayerController::ApplyLianaJump() {
  if (auto* anim = playerAnimationController.Get()) {
    anim->Running(false);
    anim->Jumping(true);
  }
  if (auto* vfx = playerVFXController.Get()) vfx->PlayJumpEffect();
  if (engine::Rigidbody* body = myRigidbody.Get()) body->SetVelocity({body->Velocity().x, jumpForce, 0});
  if (!OnJump.Empty()) OnJump.Invoke();
}

void ApePlayerController::Slide(bool isForced) {
  // A forced slide may start in the air, but neither kind restarts a slide that is already
  // running.
  if ((!isForced && !isOnGround) || playerSliding) return;
  playerSliding = true;
  if (auto* anim = playerAnimationController.Get()) anim->Sliding(true);
  if (auto* vfx = playerVFXController.Get()) vfx->SetMovePacticlesRate(slideMaxParticles);
  // This overload only starts the timer; Update calls the immediate StopSliding once the timer
  // ends.
  StopSliding(slideTime);
  SetCapsule(kSlideHeight, kSlideCentre);
  PlaySound(APE_Slide);
}

void ApePlayerController::StopSliding() {
  playerSliding = false;
  if (auto* anim = playerAnimationController.Get()) anim->Sliding(false);
  if (auto* vfx = playerVFXController.Get()) vfx->SetMovePacticlesRate(moveMaxParticles);
  SetCapsule(kRunHeight, kRunCentre);
}

void ApePlayerController::StopSliding(float delay) {
  endSlideRoutine.Stop();
  endSlideRoutine.Start(delay);
}

void ApePlayerController::KillEndSlideRoutine() { endSlideRoutine.Stop(); }

void ApePlayerController::SwingingHorizontalLiana(bool swinging) {
  if (!canSwinging) return;
  engine::Rigidbody* body = myRigidbody.Get();
  playerSwinging = swinging;
  if (swinging) {
    // Freezing Y holds the ape at the liana's height against gravity. Setting and clearing just
    // this bit leaves the body's other constraints as they were.
    if (body) body->SetConstraints(body->Constraints() | engine::kFreezePositionY);
    if (auto* anim = playerAnimationController.Get()) anim->Swinging(true);
    SetCapsule(kHangHeight, kHangCentre);
  } else {
    if (body) body->SetConstraints(body->Constraints() & ~engine::kFreezePositionY);
    if (auto* anim = playerAnimationController.Get()) anim->Swinging(false);
    SetCapsule(kRunHeight, kRunCentre);
  }
}

void ApePlayerController::ReduceJumpSpeed() {
  lianaJumpSpeedLocal = lianaJumpSpeed;
  if (engine::Rigidbody* body = myRigidbody.Get())
    body->SetVelocity({currentMoveSpeed + lianaJumpSpeed, body->Velocity().y + lianaJumpSpeed, 0});
  reducingJumpSpeed = true;
}

void ApePlayerController::ToggleRenderComponents(bool value) {
  for (auto& obj : renderComponents) engine::SetActive(obj.Get(), value);
}

void ApePlayerController::SetInvincible(float invincibleTime) {
  invincible = true;
  if (auto* glow = playerInvincibleVisualizer.Get()) glow->Flash(invincibleTime);
  stopInvincibleDelayed.Stop();
  restoreRadiusSteps = 0;
  stopInvincibleDelayed.Start(invincibleTime);
}

void ApePlayerController::Die() {
  // Death can be requested again and again, for instance by the height check in Update, so calls
  // end here once the behaviour reports the ape dead.
  if (IsDead()) return;
  UnsubscribeSwipe();
  if (ApePlayerBehaviour* b = playerBehaviour.Get()) b->Die();
  if (engine::Rigidbody* body = myRigidbody.Get()) body->SetVelocity({});
  if (engine::CapsuleCollider* c = myCollider.Get()) c->ClearMaterial();
  if (ApeCameraFollower* camera = ApeCameraFollower::Instance()) camera->SetTarget(nullptr);
  if (deathShakePreset) CS::Shake(deathShakePreset);
  StopSound(APE_STEP);
  PlaySound(APE_DIE);
}

// Probes at groundCheckPoint, or at the ape's own position without one. One hit is enough, so the
// small hit buffer does not limit the answer.
bool ApePlayerController::TouchesGround(float radius) {
  engine::Transform* point = groundCheckPoint.Get();
  const engine::Vector3 at = point ? point->Position() : transform.Position();
  return engine::Physics::OverlapSphereNonAlloc(at, radius, std::span<engine::Collider*>(groundHits), groundLayer,
                                                engine::QueryTriggerInteraction::Ignore) > 0;
}

void ApePlayerController::Update() {
  const float dt = engine::Rt().time.DeltaTime();
  // The timed ends run whether or not the ape moves.
  if (endSlideRoutine.Tick(dt)) StopSliding();
  if (canSwingingRoutine.Tick(dt)) canSwinging = true;
  if (stopInvincibleDelayed.Tick(dt)) {
    invincible = false;
    if (engine::CapsuleCollider* c = myCollider.Get()) {
      // A moment's shrink makes every trigger the ape is inside count it again, now that it can be hurt.
      rad = c->Radius();
      // A radius of 0.5 becomes 0.005 here, and FixedUpdate puts the stored value back on its
      // second step.
      c->SetRadius(rad / 100);
      restoreRadiusSteps = 2;
    }
  }
  if (reducingJumpSpeed) {
    if (lianaJumpSpeedLocal > 0)
      lianaJumpSpeedLocal -= kLianaBoostDecay * dt;
    else
      reducingJumpSpeed = false;
  }

  const float height = playerBehaviour ? playerBehaviour->transform.Position().y : transform.Position().y;
  // Checked before the canMove return, so leaving the range from -10 to 20 also kills an ape that
  // has not started running.
  if (height < kFallOutBelow || height > kThrownOutAbove) Die();
  if (IsDead() || !canMove) return;
  engine::Rigidbody* body = myRigidbody.Get();
  if (!body) return;

  // The clamp stops the speed at moveSpeed: 5.9 with an acceleration of 2, a top speed of 6 and a
  // frame of 0.1 seconds would give 6.1 and becomes 6.
  currentMoveSpeed = engine::Mathf::Clamp(currentMoveSpeed + moveSpeedAcceleration * dt, 0.0f, moveSpeed);

  // Two spheres at one point: whatever touches the smaller touches the larger, so one query often answers both.
  const bool ground = TouchesGround(groundCheckRadius);
  const bool soundGround =
      (ground && groundCheckRadiusForSound >= groundCheckRadius) || TouchesGround(groundCheckRadiusForSound);
  // isOnGround still holds the previous frame's value here, so these tests must come before the
  // new one is stored.
  if (soundGround && !isOnGround)
    PlaySound(APE_STEP);
  else if (!soundGround && isOnGround)
    StopSound(APE_STEP);
  isOnGround = ground;

  const engine::Vector3 velocity = body->Velocity();
  // Forward speed is rebuilt each frame from the run speed and the boost, while Y is passed
  // through so that jumps and gravity keep working.
  body->SetVelocity({lianaJumpSpeedLocal + currentMoveSpeed, velocity.y, 0});
  if (auto* anim = playerAnimationController.Get()) {
    // A top speed of zero reports 0 instead of dividing by zero.
    anim->SetRunnigSpeed(moveSpeed != 0 ? currentMoveSpeed / moveSpeed : 0);
    anim->SetYVelocuty(velocity.y);
  }

  bool airborne = !isOnGround;
  // A slide counts as grounded whatever the probe found, so Jump stays available and the take-off
  // branch below cannot run.
  if (playerSliding) {
    isOnGround = true;
    airborne = false;
  }
  // playerGrounded remembers the last state acted on, so the take-off and landing effects run once
  // per change. A landing is held back while a slide is on.
  if (playerGrounded && airborne) {
    playerGrounded = false;
    if (auto* vfx = playerVFXController.Get()) vfx->StopMoveEffect();
  } else if (!playerGrounded && !playerSliding && !airborne) {
    playerGrounded = true;
    if (auto* vfx = playerVFXController.Get()) {
      vfx->PlayMoveEffect();
      vfx->PlayLandEffect(velocity.y);
    }
    if (auto* anim = playerAnimationController.Get()) {
      anim->Land();
      anim->Running(true);
      anim->Jumping(false);
    }
    PlaySound(LAND);
  }
}

void ApePlayerController::FixedUpdate() {
  // A count of 2 drops to 1 on the first physics step and acts on the second; at 0 nothing runs.
  if (lianaJumpSteps > 0 && --lianaJumpSteps == 0) ApplyLianaJump();
  if (restoreRadiusSteps > 0 && --restoreRadiusSteps == 0) {
    if (engine::CapsuleCollider* c = myCollider.Get()) {
      c->SetRadius(rad);
      c->SetEnabled(true);
    }
  }
}

}  // namespace Vinebrook
