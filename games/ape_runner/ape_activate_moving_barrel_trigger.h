#pragma once
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// Ahead of a rolling barrel: sets it rolling when the ape crosses it.
class ApeActivateMovingBarrelTrigger : public InteractibleTrigger {
 protected:
  void Interact(engine::Collider& other) override { CallOnInteractedEvent(); }
};

}  // namespace Vinebrook
