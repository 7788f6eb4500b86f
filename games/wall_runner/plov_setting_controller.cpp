/*
 * Asks the chunk manager for one transition when the score passes a threshold; isWait then blocks
 * further requests until AddSettingStep sets a new threshold.
 */
#include "games/wall_runner/plov_setting_controller.h"

#include "engine/math/mathf.h"
#include "games/wall_runner/plov_chunk_manager.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_score_system.h"

void Plov_SettingController::Init() {
  if (Plov_ScoreSystem* scores = Plov_GameController::Instance()->ScoreSystem())
    scores->MovewmentScore.OnValueChanged.Add<&Plov_SettingController::CheckScore>(this);
  normalSpeedChunk = 1;
  nextSettingChangeScore = settingStepScore;
}

void Plov_SettingController::CheckScore(int score) {
  mult = static_cast<float>(settingStepScore) / 100.0f;
  _score = score;
  // Strictly above: with a threshold of 200, a score of 200 asks for nothing and 201 does.
  if (score > nextSettingChangeScore && !isWait) {
    if (Plov_ChunkManager* chunks = Plov_GameController::Instance()->ChunkManager()) chunks->AddSetting();
    isWait = true;
  }
  stepSecondSwitchState = 1 / mult;
}

void Plov_SettingController::AddSettingStep() {
  isWait = false;
  // Counts from the last score seen, not the old threshold: 260 with a step of 200 gives 460.
  nextSettingChangeScore = engine::Mathf::AddSaturated(_score, settingStepScore);
}
