#pragma once
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_base_state.h"

// After a hit on the hero: home to the door, untouchable, then into the pen to wait for the restart.
class WUX_P_GoToSleepState : public WUX_P_BaseState {
 public:
  explicit WUX_P_GoToSleepState(WUX_P_EnemyController& context);

 private:
  void OnEndPath();
  Subscription<> endPath_;
};
