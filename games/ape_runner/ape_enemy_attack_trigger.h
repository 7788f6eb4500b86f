#pragma once
#include "engine/core/event.h"
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

class ApePlayerController;

// In front of an enemy: tells it the ape has come.
class ApeEnemyAttackTrigger : public InteractibleTrigger {
 public:
  engine::Event<ApePlayerController*> OnPlayerEntered;

 protected:
  void Interact(engine::Collider& other) override;
};

}  // namespace Vinebrook
