#pragma once
#include "games/maze_chase/wux_p_base_state.h"

// In the pen, ready for the restart.
class WUX_P_TutorState : public WUX_P_BaseState {
 public:
  using WUX_P_BaseState::WUX_P_BaseState;
};
