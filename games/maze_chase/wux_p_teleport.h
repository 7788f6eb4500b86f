#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_trigger.h"

// A tunnel mouth: whatever its trigger reports entering, the hero comes out on the other side, running on.
class WUX_P_Teleport : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_P_Trigger> interactionTrigger;
  // This mouth is on the left side of the maze.
  bool left = false;

  void Start() override;

 private:
  Subscription<engine::Transform*> entries_;
};
