#pragma once
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// The teacher's head: what its tags name stuns the teacher.
class ApeTeacherDeathTrigger : public InteractibleTrigger {
 protected:
  void Interact(engine::Collider& other) override { CallOnInteractedEvent(); }
};

}  // namespace Vinebrook
