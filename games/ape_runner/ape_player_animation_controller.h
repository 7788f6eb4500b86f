#pragma once
#include "engine/anim/animation_event.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Vinebrook {

// The ape's animator parameters, and the two clip events of its throw. It sits on the animator's object, where
// clip events arrive.
class ApePlayerAnimationController : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* forceRunning = "ForceRunning";

  engine::Ref<engine::Animator> animator;
  engine::Event<> OnThrowObject;
  engine::Event<> OnTakeObject;

  void Awake() override;

  void Die();
  void Jump();
  void Land();
  void ForceRunning();
  void ThrowObject();
  void Jumping(bool value);
  void Falling(bool value);
  void Sliding(bool value);
  void Running(bool value);
  void Swinging(bool value);
  void SwingingLiana(bool value);
  void SetRunnigSpeed(float moveSpeedMultiplier);
  void SetYVelocuty(float velocity);
  void PlayEndSlide();

  void TakeObjectAnimationEvent();
  void ThrowObjectAnimationEvent();
  void OnAnimationEvent(const engine::AnimationEvent& e) override;

 private:
  void Trigger(const char* name);
  void Bool(const char* name, bool value);
};

}  // namespace Vinebrook
