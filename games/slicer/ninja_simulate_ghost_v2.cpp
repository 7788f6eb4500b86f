#include "games/slicer/ninja_simulate_ghost_v2.h"

#include <algorithm>

#include "bridge/generic_game_controller.h"
#include "bridge/sdk_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/slicer/ninja_ghost_controller.h"
#include "games/slicer/ninja_score_controller.h"
#include "games/slicer/ninja_ui_controller.h"
#include "toolkit/list_extensions.h"

int32_t NinjaSimulateGhostV2::GetScoreForRound(int32_t rest) {
  // The same draw as drawing the whole list until a value fits, without drawing for ever when none does.
  fits_.clear();
  for (int32_t value : scoreList)
    if (value <= rest) fits_.push_back(value);
  if (fits_.empty()) return -1;
  const int32_t drawn = fits_[static_cast<size_t>(engine::Rt().random.Range(0, static_cast<int>(fits_.size())))];
  return std::max<int32_t>(0, drawn);
}

int32_t NinjaSimulateGhostV2::RefillScore(int32_t rest, int32_t level) {
  for (int32_t& slot : tabScore) {
    if (rest <= 0) break;
    if (slot > level) continue;
    const int32_t add = rest > 1 ? 2 : 1;
    slot += add;
    rest -= add;
    currentScoreAfterGenerate = engine::Mathf::AddSaturated(currentScoreAfterGenerate, add);
  }
  return rest;
}

void NinjaSimulateGhostV2::GenerateSimulateScore() {
  const SDKController* sdk = SDKController::Instance();
  targetScore = sdk ? sdk->targetScore : 0;
  const NinjaGhostController* ghost = NinjaGhostController::Instance();
  const int32_t scoreToReach = ghost ? ghost->ScoreToReach : targetScore;
  tabScore.clear();
  currentScoreAfterGenerate = 0;
  if (scoreToReach <= 2) {
    maxTime = 2;
    tabScore = {0, targetScore};
    return;
  }
  // Every target above 2 gets a slot, whatever the curve says.
  maxTime = std::max(1, engine::Mathf::TruncToInt(acTimeOverScore.Evaluate(static_cast<float>(scoreToReach))));
  tabScore.assign(static_cast<size_t>(maxTime), 0);
  endScore = targetScore;
  for (size_t i = 0;;) {
    if (endScore <= 0) {
      ListExtensions::Shuffle(tabScore);
      ListExtensions::Shuffle(tabScore);
      return;
    }
    const int32_t v = GetScoreForRound(endScore);
    if (v < 0) {
      // No value fits what is left: it stays unplaced.
      endScore = 0;
      continue;
    }
    endScore -= v;
    currentScoreAfterGenerate = engine::Mathf::AddSaturated(currentScoreAfterGenerate, v);
    tabScore[i++] = v;
    if (i >= tabScore.size()) break;
  }
  ListExtensions::Shuffle(tabScore);
  // The passes go round while points are left and some slot can still take them; once every slot holds more
  // than 6 the rest is not placed.
  while (endScore > 0) {
    const int32_t before = endScore;
    for (int32_t level : {0, 1, 2, 3, 6})
      if (endScore > 0) endScore = RefillScore(endScore, level);
    if (endScore == before) break;
  }
  ListExtensions::Shuffle(tabScore);
}

void NinjaSimulateGhostV2::CheckScoreToAdd(int32_t index) {
  if (index >= 0 && index < static_cast<int32_t>(tabScore.size())) {
    if (auto* scores = NinjaScoreController::Instance()) scores->AddScoreGhost(tabScore[static_cast<size_t>(index)]);
    return;
  }
  if (sended) return;
  sended = true;
  if (auto* ui = NinjaUIController::Instance()) ui->SetGhostEnd();
}

void NinjaSimulateGhostV2::Update() {
  const GenericGameController* game = GenericGameController::Instance();
  if (!game || (game->gameState != GameState::IN_GAME && game->gameState != GameState::GAMEOVER)) return;
  timeElapse += engine::Rt().time.DeltaTime();
  if (timeElapse < maxTimeElasped) return;
  CheckScoreToAdd(time);
  time = engine::Mathf::AddSaturated(time, 1);
  timeElapse = 0;
}
