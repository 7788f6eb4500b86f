/*
 * Moves the match through its states and reports its start and end; without a match controller
 * just the log line is written.
 */
#include "games/whack/pyx_ui_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"

void PYX_UIController::SetReady() {
  engine::Debug::Log("Launch TUTORIAL");
  if (GenericGameController* match = GenericGameController::Instance()) match->gameState = GameState::TUTO;
}

void PYX_UIController::LaunchGame() {
  engine::Debug::Log("Launch START MATCH");
  if (GenericGameController* match = GenericGameController::Instance()) {
    // Set before SendStart, so whatever the start sets off already finds IN_GAME.
    match->gameState = GameState::IN_GAME;
    match->SendStart();
  }
}

void PYX_UIController::SetGameOver() {
  engine::Debug::Log("Launch END MATCH");
  if (GenericGameController* match = GenericGameController::Instance()) match->SendEnd();
}
