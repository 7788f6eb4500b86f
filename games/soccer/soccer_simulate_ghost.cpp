/*
 * Plans the opponent's points in advance and then plays them out in step with the match.
 * GenerateSimulateScore appends slots to tabScore, spends the target over them and shuffles, with
 * endScore holding what is still to be spent. Update later hands one slot at a time to the score
 * controller, using time as the index. ScoreToReach must be set before planning, since it decides
 * the number of slots.
 */
#include "games/soccer/soccer_simulate_ghost.h"

#include <stdexcept>

#include "bridge/generic_game_controller.h"
#include "bridge/sdk_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/soccer/soccer_ghost_controller.h"
#include "games/soccer/soccer_score_controller.h"
#include "toolkit/ghost_slots.h"
#include "toolkit/list_extensions.h"

void SoccerSimulateGhost::GenerateSimulateScore() {
  if (auto* sdk = SDKController::Instance()) targetScore = sdk->targetScore;
  auto* ghost = SoccerGhostController::Instance();
  const float scoreToReach = ghost ? ghost->ScoreToReach : 0;
  // Written as a negation so that a NaN also takes the short plan of four slots without points.
  if (!(scoreToReach > 0)) {
    maxTime = 4;
    tabScore.insert(tabScore.end(), {0, -1, 0, -1});
    return;
  }
  // Room for the two extra slots is kept inside the clamp: a curve value of 10.7 gives 12 slots,
  // and the result stays between 2 and kMaxSlots.
  const int32_t slots =
      engine::Mathf::Clamp(engine::Mathf::TruncToInt(aScoreByTime.Evaluate(scoreToReach)), 0, kMaxSlots - 2) + 2;
  maxTime = slots;
  const size_t first = tabScore.size();
  tabScore.resize(first + static_cast<size_t>(slots), 0);
  endScore = targetScore;
  // One slot of ten is allowed per 24 points: a score of 50 allows two, taking a target of 50 down
  // to 30 before scoreList is drawn from.
  const int32_t tens = engine::Mathf::TruncToInt(scoreToReach / 24);
  int32_t tensUsed = 0;
  size_t k = first;
  while (true) {
    if (endScore <= 0) {
      ListExtensions::Shuffle(tabScore);
      break;
    }
    int32_t b = 0;
    if (tensUsed < tens && endScore > 10) {
      b = 10;
      ++tensUsed;
    } else {
      if (scoreList.empty()) throw std::out_of_range("SoccerSimulateGhost: scoreList is empty");
      if (!CanDrawUpTo(endScore)) {
        // No slot value fits what is left: the rest is dropped rather than drawn for ever.
        endScore = 0;
        ListExtensions::Shuffle(tabScore);
        break;
      }
      b = GetScoreForRound(endScore);
    }
    endScore -= b;
    currentScoreAfterGenerate = engine::Mathf::AddSaturated(currentScoreAfterGenerate, b);
    tabScore[k] = b;
    ++k;
    // When the slots run out before the points, up to four passes raise the positive slots;
    // whatever is left after that is not planned.
    if (k == tabScore.size()) {
      ListExtensions::Shuffle(tabScore);
      for (int pass = 0; pass < 4; ++pass)
        if (endScore > 0) endScore = RefillScore(endScore);
      break;
    }
  }
  // Two misses: the first empty slot of the second half, and the last slot.
  for (size_t i = tabScore.size() / 2; i < tabScore.size(); ++i)
    if (tabScore[i] <= 0) {
      tabScore[i] = -1;
      break;
    }
  tabScore.back() = -1;
}

void SoccerSimulateGhost::SecureGhostSimulate() {
  maxTime = 4;
  tabScore.insert(tabScore.end(), {0, -1, 0, -1});
}

bool SoccerSimulateGhost::CanDrawUpTo(int32_t rest) const {
  for (int32_t value : scoreList)
    if (value <= rest) return true;
  return false;
}

int32_t SoccerSimulateGhost::GetScoreForRound(int32_t currentEndScore) {
  if (scoreList.empty()) throw std::out_of_range("SoccerSimulateGhost: scoreList is empty");
  int eligible = 0;
  for (int32_t value : scoreList) eligible += value <= currentEndScore ? 1 : 0;
  if (eligible == 0) return 0;
  // The pick counts down over the eligible entries alone. With {1, 5, 2} and 2 points left, two
  // are eligible, and a pick of 1 skips 1, ignores 5 and returns 2.
  int pick = engine::Rt().random.Range(0, eligible);
  for (int32_t value : scoreList) {
    if (value > currentEndScore) continue;
    if (pick-- == 0) return value == -1 ? 0 : value;
  }
  return 0;
}

int32_t SoccerSimulateGhost::RefillScore(int32_t restToAdd) {
  return RefillPositiveSlots(tabScore, restToAdd, currentScoreAfterGenerate);
}

void SoccerSimulateGhost::CheckScoreToAdd(int32_t index) {
  // Past the end of the plan the opponent simply stops scoring.
  if (index < 0 || static_cast<size_t>(index) >= tabScore.size()) return;
  if (auto* scores = SoccerScoreController::Instance()) scores->AddScoreGhost(tabScore[static_cast<size_t>(index)]);
}

void SoccerSimulateGhost::Update() {
  auto* controller = GenericGameController::Instance();
  // Play goes on after game over, so the opponent can finish its plan.
  if (!controller || (controller->gameState != GameState::IN_GAME && controller->gameState != GameState::GAMEOVER))
    return;
  timeElapse += engine::Rt().time.DeltaTime();
  if (timeElapse < maxTimeElasped) return;
  CheckScoreToAdd(time);
  // Holding at the maximum avoids an overflow, and that index lies beyond any plan.
  time = time == INT32_MAX ? time : time + 1;
  timeElapse = 0;
}
