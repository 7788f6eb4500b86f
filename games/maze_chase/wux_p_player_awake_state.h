#pragma once
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_player_base_state.h"
#include "toolkit/swipe_direction.h"

// The hero waits, still, for a swipe; that swipe starts it walking at once.
class WUX_P_PlayerAwakeState : public WUX_P_PlayerBaseState {
 public:
  explicit WUX_P_PlayerAwakeState(WUX_P_PlayerController& context);
  void ExitState() override { swipes_.Remove(); }

 private:
  void OnSwipe(SwipeData swipe);
  Subscription<SwipeData> swipes_;
};
