/*
 * A coroutine started by Init recomputes the global time scale from the score, tickperSecond times
 * a second, until the scale has passed MAX_TIME. For example, a score of 600 gives 1 + 100 * 0.001
 * = 1.1.
 */
#include "games/wall_runner/plov_difficulty_controller.h"

#include "engine/core/runtime.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_score_system.h"

float Plov_DifficultyController::TimeScaleFor(int score) {
  // In double: a score of 9,600 gives exactly the top, 2.6, and the next step is above it.
  return static_cast<float>(1 + (static_cast<double>(score) / SCORE_DELAY) * MULT);
}

void Plov_DifficultyController::Init() { timeScaleRoutine = StartCoroutine(RaiseTimeScale()); }

void Plov_DifficultyController::StopTimerUp() {
  StopCoroutine(timeScaleRoutine);
  engine::Rt().time.SetTimeScale(1);
}

void Plov_DifficultyController::OnDestroy() {
  if (engine::Runtime* rt = engine::Runtime::CurrentOrNull()) rt->time.SetTimeScale(1);
}

engine::Routine Plov_DifficultyController::RaiseTimeScale() {
  const float wait = 1.0f / static_cast<float>(tickperSecond);
  while (true) {
    if (!IsSpeedUp) {
      engine::Time& time = engine::Rt().time;
      // This tests the scale set by the previous pass. A score of 9,606 sets 2.601; the next pass
      // raises the flag, writes the scale one last time, and later passes leave it alone.
      if (time.TimeScale() > MAX_TIME) IsSpeedUp = true;
      const Plov_ScoreSystem* scores = Plov_GameController::Instance()->ScoreSystem();
      const float scale = TimeScaleFor(scores ? scores->Score() : 0);
      time.SetTimeScale(scale);
      if (engine::ParticleSystem* w = wind.Get()) w->main.simulationSpeed = scale;
    }
    co_await engine::WaitForSeconds(wait);
  }
}
