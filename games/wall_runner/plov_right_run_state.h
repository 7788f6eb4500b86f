#pragma once
#include "games/wall_runner/plov_states_player.h"
#include "toolkit/swipe_direction.h"

// Running up the right wall: a tap leaps to the left point.
class Plov_RightRunState : public Plov_StatesPlayer {
 public:
  using Plov_StatesPlayer::Plov_StatesPlayer;

  void InitState() override;
  void ExitState() override;
  void DoJumpLeft(SwipeData data);

 private:
  // The leap has landed on the left wall.
  void OnJumpComplete();
};
