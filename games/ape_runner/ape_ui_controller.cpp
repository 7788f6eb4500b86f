#include "games/ape_runner/ape_ui_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"

namespace Vinebrook {

void ApeUIController::SetReady() {
  engine::Debug::Log("Launch TUTORIAL");
  GenericGameController* game = GenericGameController::Instance();
  // A play mode that comes after the end text does not put the match back in play.
  if (game && game->gameState != GameState::GAMEOVER) game->gameState = GameState::TUTO;
}

void ApeUIController::LaunchGame() {
  engine::Debug::Log("Launch START MATCH");
  if (GenericGameController* game = GenericGameController::Instance()) {
    game->gameState = GameState::IN_GAME;
    game->SendStart();
  }
}

void ApeUIController::SetGameOver() {
  engine::Debug::Log("Launch END MATCH");
  if (GenericGameController* game = GenericGameController::Instance()) game->SendEnd();
}

}  // namespace Vinebrook
