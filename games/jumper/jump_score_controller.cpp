/*
 * Holds two scores that reach the labels differently: the player's is stored and shown at once,
 * while Update eases currentScore toward the ghost's total. The easing runs only in IN_GAME and
 * once the ghost has a plan, that is, a maxTime above 0.
 */
#include "games/jumper/jump_score_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/jump_simulate_ghost.h"
#include "games/jumper/jump_ui_controller.h"

void JumpScoreController::Start() { player = engine::FindObjectOfType<JumpPlayerJump>(); }

void JumpScoreController::UpdateScore(int32_t newScore) {
  score = newScore;
  if (auto* ui = ui_.Get()) ui->UpdateTextScore();
}

// Adds to the total, whereas SetMaxGhostScore replaces it.
void JumpScoreController::UpdateGhostScore(int32_t newScore) {
  ghostScore = engine::Mathf::AddSaturated(ghostScore, newScore);
}

void JumpScoreController::SetMaxGhostScore(int32_t newScore) { ghostScore = newScore; }

void JumpScoreController::Update() {
  const GenericGameController* game = game_.Get();
  if (!game || game->gameState != GameState::IN_GAME) return;
  const JumpSimulateGhost* ghost = ghost_.Get();
  if (!ghost || ghost->maxTime <= 0) return;
  const float dt = engine::Rt().time.DeltaTime();
  // The clamp stops a long frame from overshooting: at speed 5, a 0.1 s frame closes half the gap,
  // and 0.2 s or more closes it fully.
  currentScore += (static_cast<float>(ghostScore) - currentScore) * engine::Mathf::Clamp01(dt * speed);
  if (auto* ui = ui_.Get()) ui->UpdateGhostTextScore(engine::Mathf::RoundToInt(currentScore));
}
