#pragma once
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// Passing it appends a random chunk to the level.
class ApeLevelChunkGenerateTrigger : public InteractibleTrigger {
 protected:
  void Interact(engine::Collider& other) override;
};

}  // namespace Vinebrook
