/*
 * Logs each match phase and passes it on to the match controller, which Match looks up until it
 * finds one and then keeps.
 */
#include "games/arena_shooter/qex_ui_contoller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"

GenericGameController* QEX_UIContoller::Match() {
  if (!match_) match_ = GenericGameController::Instance();
  return match_.Get();
}

void QEX_UIContoller::SetReady() {
  engine::Debug::Log("Launch TUTORIAL");
  if (GenericGameController* match = Match()) match->gameState = GameState::TUTO;
}

void QEX_UIContoller::LaunchGame() {
  engine::Debug::Log("Launch START MATCH");
  if (GenericGameController* match = Match()) {
    // The state changes before the start goes out, so whatever SendStart triggers already sees
    // IN_GAME.
    match->gameState = GameState::IN_GAME;
    match->SendStart();
  }
}

void QEX_UIContoller::SetGameOver() {
  engine::Debug::Log("Launch END MATCH");
  if (GenericGameController* match = Match()) match->SendEnd();
}
