#pragma once
#include "games/maze_chase/wux_p_base_state.h"

// The match is over: the enemy stops where it is.
class WUX_P_EndGameState : public WUX_P_BaseState {
 public:
  explicit WUX_P_EndGameState(WUX_P_EnemyController& context);
};
