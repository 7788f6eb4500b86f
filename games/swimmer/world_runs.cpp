/*
 * Answers from the match state, and after GAMEOVER from the ghost's, whether the world moves; a
 * controller it needs but can't find counts as stopped.
 */
#include "games/swimmer/world_runs.h"

#include "bridge/generic_game_controller.h"
#include "games/swimmer/ia_controller.h"

bool WorldRuns() {
  GenericGameController* game = GenericGameController::Instance();
  if (!game) return false;
  if (game->gameState == GameState::IN_GAME) return true;
  if (game->gameState != GameState::GAMEOVER || !game->withIA) return false;
  IAController* ghost = IAController::Instance();
  return ghost && !ghost->isDead;
}
