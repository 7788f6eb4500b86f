#pragma once
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// A wall or death zone: it kills the ape; an invincible ape passes (and jumps, where the wall says so) unless the
// death is instant.
class ApePlayerDeathTrigger : public InteractibleTrigger {
 public:
  static constexpr const char* WallPunch = "WallPunch";
  bool instantDeath = false;
  bool isJumpIfInvinsable = false;

 protected:
  void Interact(engine::Collider& other) override;
};

}  // namespace Vinebrook
