#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// A pickup's animator: the going-away state and how long it lasts.
class QEX_CollectableAnimatorController : public engine::MonoBehaviour {
 public:
  static constexpr const char* PickUp = "Pickup";

  engine::Ref<engine::Animator> collectableAnimator;

  void PlayPickup();
  // The length of the current state on layer 0, in seconds.
  float CurrentAnimationLenght() const;
};
