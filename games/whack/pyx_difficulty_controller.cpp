/*
 * Turns score and combo into seconds by an exponential curve whose results are held within fixed
 * bounds. The getters form a chain: score wait, combo wait, spawn wait, and from the spawn wait
 * the stay, rise and fall times. Each call runs the chain again and overwrites the inspection
 * fields on its way, while the ghost's wait leaves them alone.
 */
#include "games/whack/pyx_difficulty_controller.h"

#include <cmath>

#include "games/whack/pyx_game_controller.h"
#include "games/whack/pyx_score_system.h"

float PYX_DifficultyController::Guard(float seconds) {
  if (!(seconds > 0)) return 0;  // below 0, or not a number
  return seconds < kMaxSeconds ? seconds : kMaxSeconds;
}

// An overflowing power gives infinity, which Guard cuts to 60. With base 2, multiplier -1, both
// offsets 0 and x = 3 the result is 0.125.
float PYX_DifficultyController::Formula(const FormulaBase& f, float x) {
  return Guard(f.horizontalOffcet + std::pow(f.funkBase, f.multiplier * x + f.verticallOffcet));
}

int32_t PYX_DifficultyController::PlayerScore() {
  PYX_GameController* hub = PYX_GameController::Instance();
  PYX_ScoreSystem* score = hub ? hub->ScoreSystem() : nullptr;
  return score ? score->Score() : 0;
}

int32_t PYX_DifficultyController::PlayerCombo() {
  PYX_GameController* hub = PYX_GameController::Instance();
  PYX_ScoreSystem* score = hub ? hub->ScoreSystem() : nullptr;
  return score ? score->CurrentCombo() : 0;
}

float PYX_DifficultyController::GetScoreWaitTime() {
  scoreTime = Formula(scoreSettings, static_cast<float>(PlayerScore()));
  return scoreTime;
}

float PYX_DifficultyController::GetComboWaitTime() {
  const float s = GetScoreWaitTime();
  comboTime = Formula(comboSettings, static_cast<float>(PlayerCombo()));
  return Guard(s * comboTime);
}

// The combo getter must run first because it refreshes scoreTime. A score time of 2 and a combo
// factor of 0.5 give 2 * 0.5 + 2 = 3 seconds.
float PYX_DifficultyController::GetWaitToSpawnNext() {
  const float sc = GetComboWaitTime();
  spawnTime = Guard(sc + scoreTime);
  return spawnTime;
}

float PYX_DifficultyController::GetStayDuraion() {
  stayTime = Formula(stayUpSettings, GetWaitToSpawnNext());
  return stayTime;
}

float PYX_DifficultyController::GetMoveUpDuration() {
  goUpTime = Formula(moveUpSettings, GetWaitToSpawnNext());
  return goUpTime;
}

float PYX_DifficultyController::GetMoveDownDuration() {
  goDownTime = Formula(moveDownSettings, GetWaitToSpawnNext());
  return goDownTime;
}

// Adds the two curves, where the player's combo wait multiplies them.
float PYX_DifficultyController::GetEnemieWaitTime(int32_t enemieScore, int32_t enemieCombo) const {
  return Guard(Formula(comboSettings, static_cast<float>(enemieCombo)) +
               Formula(scoreSettings, static_cast<float>(enemieScore)));
}
