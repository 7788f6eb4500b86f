/*
 * Keeps both running totals and passes them to the UI after each change. Additions saturate, so a
 * huge value cannot wrap a total round.
 */
#include "games/soccer/soccer_score_controller.h"

#include "engine/math/mathf.h"
#include "games/soccer/soccer_ui_controller.h"

void SoccerScoreController::ResetScore() {
  score = 0;
  if (auto* ui = SoccerUIController::Instance()) ui->UpdateScore(score);
}

void SoccerScoreController::AddScore(bool isGoal, int32_t bonus) {
  if (isGoal) score = engine::Mathf::AddSaturated(score, bonus);
  if (auto* ui = SoccerUIController::Instance()) ui->UpdateScore(score);
}

void SoccerScoreController::AddScoreGhost(int32_t value) {
  // A miss leaves the total alone, but the UI still gets the flag.
  const bool miss = value == -1;
  if (!miss) ghostScore_ = engine::Mathf::AddSaturated(ghostScore_, value);
  if (auto* ui = SoccerUIController::Instance()) ui->UpdateScoreGhost(ghostScore_, miss);
}
