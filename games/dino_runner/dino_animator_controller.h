#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// The one set of named animation commands of the dino characters (runner, bosses, running creatures), so that no
// other component spells an animator parameter or state.
class DINO_AnimatorController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Animator> animator;
  bool isAnimationSpeedAdjust = false;
  float runAnimationSpeed = 1;

  void DoEnable();
  void DoSpawn();
  void Damage();
  void SetHealth(int currentHealth);
  void EatPlayer();
  void ChaceToEat();
  void SetSpeedUp();
  void PlayIDLE();
  void PlayRun();
};
