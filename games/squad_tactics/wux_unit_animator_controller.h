/*
 * Gives a unit access to its animator, whose controller is swapped and whose transform is flipped.
 */
#pragma once
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// The unit's look on the board.
class WUX_UnitAnimatorController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Animator> unitAnimator;

  void Init(engine::AnimatorControllerPtr inGameAnimator);
};
