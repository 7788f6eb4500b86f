#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/coroutine_item.h"

// Plays a character's animations so that each takes a given time: the animator runs at 1 / duration for that long,
// then at its own speed again.
class PYX_AnimatorController : public engine::MonoBehaviour {
 public:
  static constexpr const char* MOVE_UP = "MoveUp";
  static constexpr const char* MOVE_DOWN = "MoveDown";
  static constexpr const char* INTERACTION = "Interaction";
  static constexpr const char* POWER_INTERACTION = "PowerInteraction";

  engine::Ref<engine::Animator> dogoAnimator;
  CoroutineItem resetAnimSpeedRoutine;

  // A duration of 0 plays the clip within a frame.
  void SetAnimarorSpeed(float duration);
  void PlayMoveUp(float duration);
  void PlayMoveDown(float duration);
  void PlayInteraction(float duration, bool powerUsage);

  // The editor step: the animator on its own object.
  void Validate();

 private:
  void Fire(const char* trigger, float duration);
  void ResetSpeed();
};
