#pragma once
#include "games/maze_chase/wux_p_player_base_state.h"

// Back at the start cell, waiting for the hub to restart play.
class WUX_P_PlayerWaitToAwakeState : public WUX_P_PlayerBaseState {
 public:
  using WUX_P_PlayerBaseState::WUX_P_PlayerBaseState;
  void ExitState() override {}
};
