#pragma once
#include "games/squad_tactics/wux_baze_game_state.h"

// Choosing a squad; nothing enters it yet.
class WUX_ChoseSquadState : public WUX_BazeGameState {
 public:
  using WUX_BazeGameState::WUX_BazeGameState;
};
