#pragma once
#include "engine/core/transform.h"
#include "games/maze_chase/step_timer.h"
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_base_state.h"

// Flight during the hero's rage, to the picker's flee points; touching the hero gets the enemy eaten.
class WUX_P_RunState : public WUX_P_BaseState {
 public:
  explicit WUX_P_RunState(WUX_P_EnemyController& context);
  void Tick() override;
  void ExitState() override;
  void SetupRage(bool enabled) override;

 private:
  void Retarget();
  StepTimer update_;
  Subscription<engine::Transform*> touch_;
};
