#pragma once
#include "games/maze_chase/wux_p_player_base_state.h"

// The end of the match: the hero dies where it is.
class WUX_P_PlayerDieState : public WUX_P_PlayerBaseState {
 public:
  explicit WUX_P_PlayerDieState(WUX_P_PlayerController& context);
  void ExitState() override {}
};
