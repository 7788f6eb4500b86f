#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/layers/layer_mask.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "games/ape_runner/ape_countdown.h"
#include "toolkit/camera_shake_preset.h"
#include "toolkit/i_anime_target.h"
#include "toolkit/mono_singleton.h"
#include "toolkit/ragdoll_body.h"
#include "toolkit/swipe_direction.h"

namespace Vinebrook {

class ApePlayerAnimationController;
class ApePlayerBehaviour;
class ApePlayerInvincibleVisualizer;
class ApePlayerVFXController;

// The running ape: it speeds up along +X by itself, jumps and slides on swipes with its capsule shapes, hangs from
// horizontal lianas, takes a vertical liana's boost, is invincible for a time after a beer, and dies.
class ApePlayerController : public MonoSingleton<ApePlayerController>, public IAnimeTarget {
 public:
  static constexpr const char* APE_STEP = "ApeSound";
  static constexpr const char* APE_JUMP = "ApeJump";
  static constexpr const char* APE_Slide = "ApeSlide";
  static constexpr const char* APE_DIE = "ApeDie";
  static constexpr const char* LAND = "Land";

  engine::Ref<engine::Rigidbody> myRigidbody;
  engine::Ref<engine::CapsuleCollider> myCollider;
  engine::Ref<ApePlayerBehaviour> playerBehaviour;
  engine::Ref<RagdollBody> playerRagdollBody;
  engine::Ref<ApePlayerAnimationController> playerAnimationController;
  engine::Ref<ApePlayerVFXController> playerVFXController;
  engine::Ref<ApePlayerInvincibleVisualizer> playerInvincibleVisualizer;
  std::vector<engine::Ref<engine::GameObject>> renderComponents;
  float moveSpeed = 0;
  float moveSpeedAcceleration = 0;
  float jumpForce = 0;
  float slideTime = 3;
  bool isOnGround = true;
  engine::LayerMask groundLayer;
  engine::Ref<engine::Transform> groundCheckPoint;
  float groundCheckRadius = 0;
  float groundCheckRadiusForSound = 0;
  int moveMaxParticles = 2;
  int slideMaxParticles = 10;
  CameraShakePresetPtr landShakePreset;
  CameraShakePresetPtr deathShakePreset;
  engine::Ref<engine::Transform> throwObjectHolder;
  float currentMoveSpeed = 0;
  bool canMove = false;
  bool invincible = false;
  bool playerGrounded = true;
  bool playerSliding = false;
  bool playerSwinging = false;
  // The running timed slide end and invincibility end.
  ApeCountdown endSlideRoutine;
  ApeCountdown stopInvincibleDelayed;
  float lianaJumpSpeed = 5;
  float lianaJumpSpeedLocal = 0;
  // Raised by a jump off a horizontal liana.
  engine::Event<> OnJump;
  bool canSwinging = true;
  // The swing lock after a jump off a horizontal liana.
  ApeCountdown canSwingingRoutine;
  float rad = 0;

  // The collider's ape, when it carries one.
  static ApePlayerController* Of(const engine::Collider& other);

  // IAnimeTarget.
  engine::Transform* Transform() override { return &transform; }
  float ForwardSpeed() const override { return currentMoveSpeed + lianaJumpSpeedLocal; }

  ApePlayerAnimationController* PlayerAnimationController() const;
  RagdollBody* PlayerRagdollBody() const { return playerRagdollBody.Get(); }
  ApePlayerBehaviour* PlayerBehaviour() const;
  engine::Transform* ThrowObjectHolder() const { return throwObjectHolder.Get(); }
  engine::CapsuleCollider* Collider() const { return myCollider.Get(); }
  engine::Rigidbody* Rigidbody() const { return myRigidbody.Get(); }
  bool Invincible() const { return invincible; }
  bool IsUndesruptedSlide() const { return isUndesruptedSlide; }
  void SetIsUndesruptedSlide(bool value) { isUndesruptedSlide = value; }
  bool IsSliding() const { return playerSliding; }
  bool CanSwinging() const { return canSwinging; }
  bool IsDead() const;

  // Starts the run without the tutorial.
  void Init();
  // Starts the run after the tutorial's throw; swipes count a second later.
  void InitTutorial();
  void OnSwipe(SwipeData data);
  void Jump();
  void Slide(bool isForced);
  void StopSliding();
  void StopSliding(float delay);
  void KillEndSlideRoutine();
  void SwingingHorizontalLiana(bool swinging);
  // The vertical liana's boost: forward and upward, decaying by 3 units per second.
  void ReduceJumpSpeed();
  void SwingVerticalLiana() { ReduceJumpSpeed(); }
  void ToggleRenderComponents(bool value);
  void SetInvincible(float invincibleTime);
  void Die();

  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Routine InitTutorialRoutine();
  void StartRunning();
  void SubscribeSwipe();
  void UnsubscribeSwipe();
  void SetCapsule(float height, engine::Vector3 centre);
  void AnimatorRunning(bool value);
  void PlaySound(const char* name);
  void StopSound(const char* name);
  void ApplyLianaJump();
  bool TouchesGround(float radius);

  bool isUndesruptedSlide = false;
  bool swipeSubscribed = false;
  bool reducingJumpSpeed = false;
  // Physics steps still to pass before the liana jump and the end of the invincibility shrink.
  int lianaJumpSteps = 0;
  int restoreRadiusSteps = 0;
  std::array<engine::Collider*, 4> groundHits{};
};

}  // namespace Vinebrook
