/*
 * Keeps run points and bonus points apart and adds them whenever a total is asked for, so no
 * stored total can go stale. UpdatePlayerRunScore refreshes the first part from the run clock and
 * AddScore the second, and both announce the new totals through the events.
 */
#include "games/dino_runner/dino_score_system.h"

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/dino_runner/dino_health_system.h"
#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_time_manager.h"

int32_t DINO_ScoreSystem::CurretnScore() const {
  return engine::Mathf::AddSaturated(clayScore, engine::Mathf::TruncToInt(runScore));
}

int32_t DINO_ScoreSystem::EnemieScore() const { return engine::Mathf::AddSaturated(randomEPointOffcet, CurretnScore()); }

void DINO_ScoreSystem::Init() { randomEPointOffcet = engine::Rt().random.Range(-3, 3); }

void DINO_ScoreSystem::UpdatePlayerRunScore() {
  DINO_SceeneController* hub = DINO_SceeneController::Instance();
  const float clock = hub->TimeManager() ? hub->TimeManager()->TimeSinceStart() : 0.0f;
  // Recomputed from the whole clock rather than accumulated: 12.37 s at multiplier 10 and offset 0
  // gives 123.7, counted as 123.
  runScore = clock * scoreMuliplier - static_cast<float>(offcetScore);
  DINO_PlayerController* player = hub->PlayerController();
  // The clock outlives the runner, so run points stop being announced for the player at zero
  // health while the opponent's go on.
  if (player && player->HealthSystem() && player->HealthSystem()->CurrentHealth() > 0) OnScoreChanged.Invoke(CurretnScore());
  OnEnemieChanged.Invoke(EnemieScore());
}

void DINO_ScoreSystem::AddScore(int score) {
  clayScore = engine::Mathf::AddSaturated(clayScore, score);
  OnScoreChanged.Invoke(CurretnScore());
  OnEnemieChanged.Invoke(EnemieScore());
}
