/*
 * Constructing this state runs the controller's Init, after the base part.
 */
#include "games/squad_tactics/wux_init_state.h"

#include "games/squad_tactics/wux_game_controller.h"

WUX_InitState::WUX_InitState(WUX_GameController& context) : WUX_BazeGameState(context) { context.Init(); }
