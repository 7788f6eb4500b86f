#pragma once
#include "games/maze_chase/step_timer.h"
#include "games/maze_chase/wux_p_player_base_state.h"

// The respawn at the start cell: the ghost look goes, and a second later the hero waits for the restart.
class WUX_P_PlayerGhosOutState : public WUX_P_PlayerBaseState {
 public:
  static constexpr const char* kRespawnSound = "Respawn";
  static constexpr float kWaitSeconds = 1;

  explicit WUX_P_PlayerGhosOutState(WUX_P_PlayerController& context);
  void DoUpdate() override;
  void ExitState() override {}

 private:
  StepTimer wait_;
};
