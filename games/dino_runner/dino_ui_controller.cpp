/*
 * Logs each match step and passes it to the shared game controller; without a controller only the
 * log line remains.
 */
#include "games/dino_runner/dino_ui_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"

void DINO_UIController::SetReady() {
  engine::Debug::Log("Launch TUTORIAL");
  if (GenericGameController* game = GenericGameController::Instance()) game->gameState = GameState::TUTO;
}

void DINO_UIController::LaunchGame() {
  engine::Debug::Log("Launch START MATCH");
  GenericGameController* game = GenericGameController::Instance();
  if (!game) return;
  // Set before SendStart, so code run by that call already sees the match as in game.
  game->gameState = GameState::IN_GAME;
  game->SendStart();
}

void DINO_UIController::SetGameOver() {
  engine::Debug::Log("Launch END MATCH");
  if (GenericGameController* game = GenericGameController::Instance()) game->SendEnd();
}
