#pragma once
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// A spike's deadly part: it kills an ape that is not invincible.
class ApeObstacleSpikeDeathTrigger : public InteractibleTrigger {
 protected:
  void Interact(engine::Collider& other) override;
};

}  // namespace Vinebrook
