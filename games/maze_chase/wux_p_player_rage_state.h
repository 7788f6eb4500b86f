#pragma once
#include "games/maze_chase/step_timer.h"
#include "games/maze_chase/wux_p_player_walking_state.h"

// Walking in rage: the rage look comes on one frame after the state is built and goes with it.
class WUX_P_PlayerRageState : public WUX_P_PlayerWalkingState {
 public:
  explicit WUX_P_PlayerRageState(WUX_P_PlayerController& context);
  void DoUpdate() override;
  void ExitState() override;

 private:
  StepTimer lookOn_;
};
