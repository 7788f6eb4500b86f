#pragma once
#include "games/wall_runner/plov_states_player.h"

// Dead: the leap in progress is cut short and the player falls to the death point. There is no way out.
class Plov_DieState : public Plov_StatesPlayer {
 public:
  explicit Plov_DieState(Plov_PlayerController& context);

  void InitState() override;
};
