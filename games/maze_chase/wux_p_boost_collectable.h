#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_trigger.h"

// The rage trigger beside a boost pickup: taking it starts a rage of its own length.
class WUX_P_BoostCollectable : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_P_Trigger> trigger;
  float duration = 0;
  bool isEnabled = false;

  void Init();
  void Reuse() { isEnabled = true; }

 private:
  Subscription<engine::Transform*> entries_;
};
