#pragma once
#include "games/maze_chase/step_timer.h"
#include "games/maze_chase/wux_p_base_state.h"

// Struck by lightning: the enemy stops, and after a ghost step it counts as eaten.
class WUX_P_DieFromLightningState : public WUX_P_BaseState {
 public:
  explicit WUX_P_DieFromLightningState(WUX_P_EnemyController& context);
  void Tick() override;
  void ExitState() override { eaten_.Stop(); }

 private:
  StepTimer eaten_;
};
