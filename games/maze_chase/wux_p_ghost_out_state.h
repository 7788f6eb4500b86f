#pragma once
#include "games/maze_chase/step_timer.h"
#include "games/maze_chase/wux_p_base_state.h"

// Respawned in the pen: after a ghost step it leaves again, but not while the hero is in rage.
class WUX_P_GhostOutState : public WUX_P_BaseState {
 public:
  explicit WUX_P_GhostOutState(WUX_P_EnemyController& context);
  void Tick() override;
  void ExitState() override { wait_.Stop(); }
  void SetupRage(bool enabled) override;

 private:
  StepTimer wait_;
};
