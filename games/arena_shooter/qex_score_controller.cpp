/*
 * Keeps a running score and raises OnScoreChanged with the new total. Init subscribes Tick to the
 * stopwatch, so each second adds one point; AddScore adds further points, and OnDestroy
 * unsubscribes.
 */
#include "games/arena_shooter/qex_score_controller.h"

#include "engine/math/mathf.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_stopwatch.h"

void QEX_ScoreController::SetScore(int32_t value) {
  if (value == score) return;
  score = value;
  OnScoreChanged.Invoke(score);
}

void QEX_ScoreController::Init() {
  // A score already at 0 is left alone, so listeners hear of a reset only when it changes the
  // number.
  if (score != 0) {
    score = 0;
    OnScoreChanged.Invoke(0);
  }
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_Stopwatch* stopwatch = hub->Stopwatch()) stopwatch->OnUpdate.Add<&QEX_ScoreController::Tick>(this);
}

void QEX_ScoreController::Tick() {
  // Saturated, so a score at the int32_t limit stays there instead of wrapping round.
  score = engine::Mathf::AddSaturated(score, 1);
  OnScoreChanged.Invoke(score);
}

void QEX_ScoreController::AddScore(int32_t points) {
  if (points == 0) return;
  score = engine::Mathf::AddSaturated(score, points);
  OnScoreChanged.Invoke(score);
}

void QEX_ScoreController::OnDestroy() {
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_Stopwatch* stopwatch = hub->Stopwatch()) stopwatch->OnUpdate.Remove<&QEX_ScoreController::Tick>(this);
}
