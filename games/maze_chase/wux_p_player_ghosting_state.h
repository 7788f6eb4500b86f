#pragma once
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_player_base_state.h"

// The ghost hero goes back to its start cell; there it respawns and can be touched again.
class WUX_P_PlayerGhostingState : public WUX_P_PlayerBaseState {
 public:
  explicit WUX_P_PlayerGhostingState(WUX_P_PlayerController& context);
  void ExitState() override {}

 private:
  void OnEndPath();
  Subscription<> endPath_;
};
