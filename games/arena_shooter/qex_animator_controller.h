#pragma once
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

// The sprite's animator and facing of a character.
class QEX_AnimatorController : public engine::MonoBehaviour {
 public:
  static constexpr const char* kDeath = "Death";
  static constexpr const char* kAttack = "Attack";
  static constexpr const char* kWalk = "Walk";

  engine::Ref<engine::Animator> animator;
  // The sprite art faces the other way.
  bool isReversed = false;
  float meleeAttackAnimationDuration = 0.5f;
  float rangeAttackAnimationDuration = 0.5f;

  float MeleeAttackAnimationDuration() const { return meleeAttackAnimationDuration; }
  float RangeAttackAnimationDuration() const { return rangeAttackAnimationDuration; }

  void PLayDeath() { Play(kDeath); }
  void PlayMeeleAttack() { Play(kAttack); }
  void PlayRangeAttack() { Play(kAttack); }
  void PlayWalk() { Play(kWalk); }
  // Faces right for a direction to the right, left otherwise.
  void Flip(engine::Vector3 direction);
  void UpdateSpriteLayout(engine::Vector3 direction);
  void SetupAnimator(const engine::AnimatorControllerPtr& controller);
  virtual void Init() {}

 protected:
  // Starts the state unless it already plays, so a state asked for every step keeps running.
  void Play(std::string_view state);
  void PlayFrom(std::string_view state, float normalizedTime);
  float CurrentNormalizedTime() const;
};
