#pragma once
#include "games/maze_chase/step_timer.h"
#include "games/maze_chase/wux_p_player_base_state.h"

// The hit: the hero stops, turns ghost and cannot be touched; after the hit's offset it heads home.
class WUX_P_PlayerGhosInState : public WUX_P_PlayerBaseState {
 public:
  WUX_P_PlayerGhosInState(WUX_P_PlayerController& context, float offset);
  void DoUpdate() override;
  void ExitState() override {}

 private:
  StepTimer ghosting_;
};
