#pragma once
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// Drives a main animator and, when set, a second one that mirrors it.
class Plov_AnimatorController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Animator> second;

  // A trigger.
  void SetAnimation(std::string_view parameter);
  // A bool.
  void SetAnimation(std::string_view parameter, bool state);
  void SetParametersFloat(std::string_view parameter, float value);
  // Switches the main animator on or off.
  void SetAnimatorState(bool state);
};
