#pragma once
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_base_state.h"

// The ghost returns to the pen's door and slides into the pen, to respawn there.
class WUX_P_GhostingState : public WUX_P_BaseState {
 public:
  explicit WUX_P_GhostingState(WUX_P_EnemyController& context);
  void ExitState() override;

 private:
  void OnEndPath();
  Subscription<> endPath_;
};
