/*
 * Sets the game state on the shared controller and has it send the start and end of the match.
 */
#include "games/maze_chase/wux_p_ui_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"

void WUX_P_UIController::SetReady() {
  engine::Debug::Log("Launch TUTORIAL");
  if (GenericGameController* controller = GenericGameController::Instance()) controller->gameState = GameState::TUTO;
}

void WUX_P_UIController::LaunchGame() {
  engine::Debug::Log("Launch START MATCH");
  GenericGameController* controller = GenericGameController::Instance();
  if (!controller) return;
  // Set before SendStart, so code run by that call already sees the match in play.
  controller->gameState = GameState::IN_GAME;
  controller->SendStart();
}

void WUX_P_UIController::SetGameOver() {
  if (ended_) return;
  // Set before SendEnd, so a call back into here while sending returns at once.
  ended_ = true;
  engine::Debug::Log("Launch END MATCH");
  if (GenericGameController* controller = GenericGameController::Instance()) controller->SendEnd();
}
