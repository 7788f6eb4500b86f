#pragma once
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// Makes an invincible ape slide, in the air too; only when activeWhenInvincible is set.
class ApePlayerSlideTrigger : public InteractibleTrigger {
 public:
  bool activeWhenInvincible = false;

 protected:
  void Interact(engine::Collider& other) override;
};

}  // namespace Vinebrook
