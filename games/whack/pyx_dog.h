#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "games/whack/pyx_animator_controller.h"
#include "games/whack/pyx_dog_movement.h"
#include "games/whack/pyx_hammer_effect.h"
#include "games/whack/pyx_trigger.h"

// A hole: ten pop-up objects (five good characters, then their bad twins), at most one of them up. Taps on an
// object reach the hole as a good or a bad hit, and go on as events to the spawner, the score and the hole pool.
class PYX_Dog : public engine::MonoBehaviour {
 public:
  static constexpr const char* GOOD_HIT = "Bonk";
  static constexpr const char* BAD_HIT = "StrongHit";

  std::vector<engine::Ref<PYX_Trigger>> scoreTriggers;
  std::vector<engine::Ref<PYX_Trigger>> damageTriggers;
  engine::Ref<PYX_DogMovement> dogMovement;
  std::vector<engine::Ref<PYX_AnimatorController>> dogosAnimators;
  engine::Ref<PYX_HammerEffect> hammerEffect;

  engine::Event<PYX_Dog*> OnDogPress;
  engine::Event<PYX_Dog*> OnDamageDogPress;
  engine::Event<PYX_Dog*> OnDamageDogPressWithPower;

  // Hits count only while it is set.
  bool isEnabled = false;
  // Editor switches: all ten objects down, or all up; each clears itself (Validate).
  bool moveDogToDownPosition = false;
  bool moveDogToUpPosition = false;

  // The object up in this hole, -1 for none.
  int CurrentObjectIndex() const { return currentObjectIndex_; }
  void SetCurrentObjectIndex(int index) { currentObjectIndex_ = index; }

  void Init();
  void Enable() { isEnabled = true; }
  void Disable() { isEnabled = false; }
  void OnGoodHit();
  void OnBadHit();

  void InvokeInteraction(int index, float duration, bool powerUsage);
  void MovingUp(int index, float duration);
  void MovingDown(int index, float duration);

  void Validate();

 private:
  PYX_AnimatorController* AnimatorOf(int index) const;
  int currentObjectIndex_ = -1;
};
