/*
 * Adds points on timers while IsCanGetScore is set, which Init turns on and the player's death
 * turns off. The normal loop and the speed-up loop both run through Ticks, and each paying tick
 * gives the opponent the same points.
 */
#include "games/wall_runner/plov_score_system.h"

#include "engine/math/mathf.h"
#include "games/wall_runner/plov_game_controller.h"

namespace {
void Add(ReactProperty<int>& counter, int points) {
  // Saturated, so a counter at the int limit stays there instead of wrapping to a negative score.
  counter.SetValue(engine::Mathf::AddSaturated(counter.Value(), points));
}
}  // namespace

int32_t Plov_ScoreSystem::Score() const {
  return engine::Mathf::AddSaturated(MovewmentScore.Value(), CollectableScore.Value());
}

void Plov_ScoreSystem::StartMakeScore() {
  // No handle is kept for these coroutines, so a second call would add a second loop.
  StartCoroutine(Ticks(scorePerTick, tickPerSecond, &MovewmentScore));
  StartCoroutine(OpponentBonus());
}

void Plov_ScoreSystem::Init() {
  Plov_GameController::Instance()->OnPlayerDieEvent.Add<&Plov_ScoreSystem::OnPlayerDie>(this);
  IsCanGetScore = true;
}

void Plov_ScoreSystem::OnPlayerDie() { IsCanGetScore = false; }

void Plov_ScoreSystem::StartMakeSpeedUpScore() {
  // A speed-up loop still running is stopped first, or two would pay at once.
  StopSpeedUpScore();
  speedUpScoreRoutine = StartCoroutine(Ticks(speedUpScorePerTick, speedUpTickPerSecond, &CollectableScore));
}

void Plov_ScoreSystem::StopSpeedUpScore() {
  if (speedUpScoreRoutine.IsRunning()) StopCoroutine(speedUpScoreRoutine);
}

void Plov_ScoreSystem::EnemyScoreAdd(int points) { Add(EnemyScore, points); }

engine::Routine Plov_ScoreSystem::Ticks(int points, float ticksPerSecond, ReactProperty<int>* counter) {
  // 4 ticks per second give a wait of 0.25 seconds; the rate must not be 0.
  const float wait = 1 / ticksPerSecond;
  while (true) {
    // While the flag is off the loop keeps waiting without paying.
    if (IsCanGetScore) {
      Add(*counter, points);
      Add(EnemyScore, points);
      OnScoreChange.Invoke();
    }
    co_await engine::WaitForSeconds(wait);
  }
}

engine::Routine Plov_ScoreSystem::OpponentBonus() {
  co_await engine::WaitForSeconds(5);
  Add(EnemyScore, speedUpScorePerTick);
}
