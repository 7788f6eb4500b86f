#pragma once
#include "engine/core/ref.h"
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

class ApeLevelChunk;

// Two widths past its chunk's origin: passing it takes the chunk out of play.
class ApeLevelChunkDeactivateTrigger : public InteractibleTrigger {
 public:
  engine::Ref<ApeLevelChunk> chunk;

 protected:
  void InitInternal() override;
  void Interact(engine::Collider& other) override;
};

}  // namespace Vinebrook
