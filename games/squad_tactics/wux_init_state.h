#pragma once
#include "games/squad_tactics/wux_baze_game_state.h"

// Start-up: entering it wires the game together.
class WUX_InitState : public WUX_BazeGameState {
 public:
  explicit WUX_InitState(WUX_GameController& context);
};
