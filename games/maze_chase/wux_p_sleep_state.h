#pragma once
#include "games/maze_chase/step_timer.h"
#include "games/maze_chase/wux_p_base_state.h"

// Asleep in the pen until the enemy's own wait is over.
class WUX_P_SleepState : public WUX_P_BaseState {
 public:
  explicit WUX_P_SleepState(WUX_P_EnemyController& context);
  void Tick() override;
  void ExitState() override { awake_.Stop(); }

 private:
  StepTimer awake_;
};
