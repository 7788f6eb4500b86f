#pragma once
#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "bridge/game_state.h"
#include "games/jumper/jump_player_rotation.h"
#include "games/jumper/jump_vehicule_type.h"
#include "toolkit/cached_instance.h"

class GenericGameController;
class JumpAccelerometer;
class JumpLerpCameraToPos;

// The climbing player. It never jumps by itself: a platform's landing sets its vertical speed by the platform's
// type, the tilt sets its horizontal speed, and the two vehicles change the rules for a while (the spaceship
// climbs fast with the colliders off; the feet bonus bounces harder three times). Its death ends the match.
class JumpPlayerJump : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<engine::Animator> anim;
  float jumpForce = 10;
  float currentYPos = 0;
  float startPosY = 6.8f;
  // Best height reached in play.
  float maxYPos = 0;
  bool isAlive = true;
  JumpPlayerRotation pRotation = JumpPlayerRotation::RIGHT;
  JumpVehiculeType vType = JumpVehiculeType::NORMAL;
  JumpVehiculeType oldVType = JumpVehiculeType::NORMAL;
  engine::Ref<engine::BoxCollider2D> boxCollider, PBoxCollider, feetCollider;
  int32_t currentJumpBonus = 0;
  int32_t maxJumpBonus = 3;
  engine::Ref<JumpAccelerometer> jAccelerometer;
  engine::AnimationCurve aPositionPlayer;
  engine::Ref<engine::ParticleSystem> psDead;

  void ActionJump();
  void ActionJumpLittleMore();
  void ActionJumpMore();
  void ActionJumpFast();
  void ActionBonusFeetJumpMore();
  void ActionFeetSetBonus();
  void ResetVehicule();
  void SetCollider(bool value);
  void ActionDead();
  void SetPosRotation(JumpPlayerRotation jumpRotation);
  void UpdatePosRotation();
  void ResetStartPos();
  void SetSimulatedPlayer(bool value);

  void Update() override;

  engine::Routine StopParticleAfterSecond();

 private:
  bool InState(GameState state);
  void SetVerticalVelocity(float vy);
  CachedInstance<GenericGameController> game_;
  CachedInstance<JumpLerpCameraToPos> camera_;
  float VerticalVelocity() const;
};
