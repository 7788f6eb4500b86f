/*
 * Zeroes the score and its label, resets the spawner and sends the player back to the start. The
 * label may be missing, but the score, spawner and player singletons must exist.
 */
#include "games/swimmer/game_over_controller.h"

#include "engine/ui/text.h"
#include "games/swimmer/player_controller.h"
#include "games/swimmer/score_controller.h"
#include "games/swimmer/spawner_controller.h"
#include "games/swimmer/ui_controller.h"

void GameOverController::ResetGame() {
  ScoreController::Instance()->score = 0;
  if (UIController* ui = UIController::Instance(); ui && ui->score) ui->score->SetText("0");
  SpawnerController::Instance()->Reset();
  PlayerController::Instance()->SetToStartPosition();
}
