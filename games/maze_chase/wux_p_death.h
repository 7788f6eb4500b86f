#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_trigger.h"

// A zone that starts a rage when entered, and reports a hit on the hero right after (which the rage then ignores).
class WUX_P_Death : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_P_Trigger> interactionTrigger;

  void Start() override;

 private:
  void OnEntered();
  Subscription<engine::Transform*> entries_;
};
