#pragma once
#include "games/maze_chase/wux_p_base_state.h"

// Leaving the pen: the look slides out to the door, then the enemy patrols, or flees if a rage is on.
class WUX_P_AwakeningState : public WUX_P_BaseState {
 public:
  explicit WUX_P_AwakeningState(WUX_P_EnemyController& context);
  void ExitState() override;
};
