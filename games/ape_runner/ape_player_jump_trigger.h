#pragma once
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// Makes the ape jump, with the usual refusals.
class ApePlayerJumpTrigger : public InteractibleTrigger {
 protected:
  void Interact(engine::Collider& other) override;
};

}  // namespace Vinebrook
