/*
 * Plans the ghost's gains as a list of slots and then plays them back. GenerateSimulateScore draws
 * the gains, shuffles and tops them up, and pairs them; Update then passes one index per tick to
 * CheckScoreToAdd, which raises the ghostScore of JumpScoreController. The plan must exist before
 * play, because an index past the list ends the ghost, and an empty list does so on the first
 * tick.
 */
#include "games/jumper/jump_simulate_ghost.h"

#include <algorithm>
#include <stdexcept>

#include "bridge/generic_game_controller.h"
#include "bridge/sdk_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/jumper/jump_ghost_controller.h"
#include "games/jumper/jump_score_controller.h"
#include "games/jumper/jump_ui_controller.h"
#include "toolkit/ghost_slots.h"
#include "toolkit/list_extensions.h"

namespace {
// Targets up to this are played as two slots: 0, then the whole target.
constexpr int32_t kTwoSlotTarget = 14;
constexpr float kScorePerSlot = 14.5f;
constexpr int kRefillPasses = 4;
}  // namespace

void JumpSimulateGhost::GenerateSimulateScore() {
  const int32_t sdkTarget = SDKController::Instance()->targetScore;
  targetScore = std::min(sdkTarget, kMaxPlannedScore);
  const int32_t reach = std::min(JumpGhostController::Instance()->ScoreToReach, kMaxPlannedScore);
  if (reach <= kTwoSlotTarget) {
    maxTime = 2;
    tabScore.push_back(0);
    tabScore.push_back(targetScore);
    return;
  }
  // A reach of 145 gives 10 slots. The smallest reach that gets here, 15, still gives one, so the
  // writes below have a slot to land in.
  maxTime = engine::Mathf::TruncToInt(static_cast<float>(reach) / kScorePerSlot);
  const size_t first = tabScore.size();
  tabScore.resize(first + static_cast<size_t>(maxTime), 0);
  endScore = targetScore;
  int32_t k = 0;
  // A draw of 0 also uses up a slot, so the loop makes at most maxTime draws. Slots it never gets
  // to stay 0.
  while (endScore > 0) {
    const std::optional<int32_t> draw = GetScoreForRound(endScore);
    if (!draw) {
      // No entry fits what is left: the rest is dropped (the last slot lands on the target anyway).
      endScore = 0;
      break;
    }
    endScore -= *draw;
    currentScoreAfterGenerate = engine::Mathf::AddSaturated(currentScoreAfterGenerate, *draw);
    tabScore[first + static_cast<size_t>(k)] = *draw;
    ++k;
    if (k == maxTime) {
      ListExtensions::Shuffle(tabScore);
      for (int pass = 0; pass < kRefillPasses && endScore > 0; ++pass) endScore = RefillScore(endScore);
      // Pairing comes last, since a later shuffle would break the empty-then-filled rhythm.
      ReAssignPreviousScoreToNext();
      return;
    }
  }
  ListExtensions::Shuffle(tabScore);
  ReAssignPreviousScoreToNext();
}

void JumpSimulateGhost::SecureGhostSimulate() {
  maxTime = 2;
  tabScore.push_back(0);
  tabScore.push_back(targetScore);
}

std::optional<int32_t> JumpSimulateGhost::GetScoreForRound(int32_t currentEndScore) {
  if (scoreList.empty()) throw std::runtime_error("JumpSimulateGhost: scoreList is empty");
  // Drawing again until an entry fits is a uniform draw among the entries that fit; this takes it in one go.
  int fits = 0;
  // Counts the fitting entries first, so that one random index is enough. With entries 5, 20, 10
  // and a rest of 12, two fit, and a pick of 1 skips 5 and 20 and returns 10.
  for (int32_t entry : scoreList) fits += entry <= currentEndScore ? 1 : 0;
  if (fits == 0) return std::nullopt;
  int pick = engine::Rt().random.Range(0, fits);
  for (int32_t entry : scoreList) {
    if (entry > currentEndScore) continue;
    if (pick-- == 0) return entry == -1 ? 0 : entry;
  }
  return std::nullopt;
}

int32_t JumpSimulateGhost::RefillScore(int32_t restToAdd) {
  return RefillPositiveSlots(tabScore, restToAdd, currentScoreAfterGenerate);
}

void JumpSimulateGhost::ReAssignPreviousScoreToNext() {
  // Gains 3, 0, 5, 2 become 0, 3, 0, 7. In a list of odd length the last slot has no partner and
  // keeps its gain.
  for (size_t i = 0; i + 1 < tabScore.size(); i += 2) {
    tabScore[i + 1] = engine::Mathf::AddSaturated(tabScore[i + 1], tabScore[i]);
    tabScore[i] = 0;
  }
}

void JumpSimulateGhost::CheckScoreToAdd(int32_t index) {
  if (index >= 0 && static_cast<size_t>(index) < tabScore.size()) {
    JumpScoreController* score = JumpScoreController::Instance();
    score->ghostScore = engine::Mathf::AddSaturated(score->ghostScore, tabScore[static_cast<size_t>(index)]);
    return;
  }
  // The index keeps growing after the end, so this flag makes the end signal go out once.
  if (sended) return;
  sended = true;
  if (auto* ui = JumpUIController::Instance()) ui->SetEndGhost();
}

void JumpSimulateGhost::Update() {
  const GenericGameController* game = game_.Get();
  // The ghost plays on after GAMEOVER, so its run can finish without the player.
  if (!game || (game->gameState != GameState::IN_GAME && game->gameState != GameState::GAMEOVER)) return;
  timeElapse += engine::Rt().time.DeltaTime();
  if (timeElapse < maxTimeElasped) return;
  CheckScoreToAdd(time);
  ++time;
  // Restarting from zero drops any overshoot, so a long frame plays one slot and never several.
  timeElapse = 0;
}
