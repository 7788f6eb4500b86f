#pragma once
#include "games/wall_runner/plov_states_player.h"
#include "toolkit/swipe_direction.h"

// Running up the left wall: a tap leaps to the right point.
class Plov_LeftRunState : public Plov_StatesPlayer {
 public:
  using Plov_StatesPlayer::Plov_StatesPlayer;

  void InitState() override;
  void ExitState() override;
  void DoJumpRight(SwipeData data);

 private:
  // The leap has landed on the right wall.
  void OnJumpComplete();
};
