#pragma once
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_player_base_state.h"
#include "toolkit/swipe_direction.h"

// The hero walks where four-way swipes send it, and faces the way it moves.
class WUX_P_PlayerWalkingState : public WUX_P_PlayerBaseState {
 public:
  explicit WUX_P_PlayerWalkingState(WUX_P_PlayerController& context);
  void DoUpdate() override;
  void ExitState() override { swipes_.Remove(); }
  // A tunnel pass sends the hero on as if swiped.
  void OnTeleport(SwipeDirection direction) override { OnSwipe({{}, {}, direction}); }
  void OnSwipe(SwipeData swipe);

 private:
  Subscription<SwipeData> swipes_;
};
