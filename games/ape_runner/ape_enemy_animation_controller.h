/*
 * Turns calls for idle, attack and death into animator triggers, all through one helper that does
 * nothing when there is no animator.
 */
#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Vinebrook {

// An enemy's animator triggers.
class ApeEnemyAnimationController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Animator> animator;

  void Awake() override {
    // An animator that is already assigned wins; otherwise the search includes inactive children.
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  }
  void Idle() { Trigger("Idle"); }
  void Attack() { Trigger("Attack"); }
  void Die() { Trigger("Die"); }

 private:
  void Trigger(const char* name) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(name);
  }
};

}  // namespace Vinebrook
