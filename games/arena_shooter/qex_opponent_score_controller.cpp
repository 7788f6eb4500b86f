/*
 * Raises the opponent's score from two sources that both end in Gain: a point per stopwatch
 * update, and a coroutine that waits a random time and draws a gain from the current wave's table.
 * Init subscribes to the stopwatch and the hero's death and starts the coroutine. The hero's death
 * stops the random gains, and OnDestroy takes both subscriptions back.
 */
#include "games/arena_shooter/qex_opponent_score_controller.h"

#include <algorithm>

#include "bridge/sdk_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/arena_shooter/qex_enemy_spawner.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_player_controller.h"
#include "games/arena_shooter/qex_stopwatch.h"

namespace {
// CurrentWaveSettings returns a reference, so its fallback for an empty table has to outlive the
// call.
const OpponentWave kNoWave{};

int32_t TargetScore() {
  const SDKController* sdk = SDKController::Instance();
  return sdk ? sdk->targetScore : 0;
}
}  // namespace

int QEX_OpponentScoreController::CurrentWaveIndex() const {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_EnemySpawner* spawner = hub ? hub->Spawner() : nullptr;
  return spawner ? spawner->WaveIndex() : 0;
}

const OpponentWave& QEX_OpponentScoreController::CurrentWaveSettings() const {
  // Must come before the clamp: an empty table would give an upper bound of -1, below the lower
  // bound of 0, which std::clamp does not allow.
  if (opponentKilll.empty()) return kNoWave;
  // A wave the table does not reach plays by the last entry.
  const int i = std::clamp(CurrentWaveIndex(), 0, static_cast<int>(opponentKilll.size()) - 1);
  return opponentKilll[static_cast<size_t>(i)];
}

void QEX_OpponentScoreController::Init() {
  if (QEX_GameController* hub = QEX_GameController::Instance()) {
    if (QEX_Stopwatch* stopwatch = hub->Stopwatch())
      stopwatch->OnUpdate.Add<&QEX_OpponentScoreController::Stopwatch_OnUpdate>(this);
    if (QEX_PlayerController* hero = hub->PlayerController())
      hero->OnDie.Add<&QEX_OpponentScoreController::PlayerDied>(this);
  }
  StartCoroutine(RandomGains());
}

void QEX_OpponentScoreController::Gain(int32_t points) {
  // The target bounds the score from above, and never below 0 (a negative target shows 0).
  const int32_t top = std::max(TargetScore(), 0);
  // The saturated sum cannot wrap round before it is clamped. With a target of 100, a score of 95
  // and a gain of 10 give 100; without an SDK controller the target is 0 and the score stays 0.
  score_ = std::clamp(engine::Mathf::AddSaturated(score_, points), 0, top);
  OnScoreChanged.Invoke(score_);
}

void QEX_OpponentScoreController::Stopwatch_OnUpdate() { Gain(1); }

void QEX_OpponentScoreController::PlayerDied(QEX_Character*) { StopAllCoroutines(); }

engine::Routine QEX_OpponentScoreController::RandomGains() {
  co_await engine::WaitForSeconds(startDeley);
  for (;;) {
    // Read anew each round, so a new wave's delays apply from the next wait. The gain is drawn
    // after the wait, from the wave running by then.
    const engine::Vector2 wait = CurrentWaveSettings().minMaxDeley;
    co_await engine::WaitForSeconds(engine::Rt().random.Range(wait.x, wait.y));
    Gain(GetChancedScore());
  }
}

int32_t QEX_OpponentScoreController::GetChancedScore() { return ChancedScoreFor(engine::Rt().random.Value()); }

int32_t QEX_OpponentScoreController::ChancedScoreFor(float r) const {
  // A table with a single wave skips the draw and gives its last gain whatever r is.
  if (opponentKilll.size() == 1) {
    const auto& only = opponentKilll.front().opponentRandomKills;
    return only.empty() ? 0 : only.back().scoreGain;
  }
  const auto& kills = CurrentWaveSettings().opponentRandomKills;
  if (kills.empty()) return 0;
  // Searched from the end, so the entries should rise by chance. With chances 0, 0.5 and 0.8, a
  // draw of 0.6 passes over 0.8 and takes the gain at 0.5.
  for (size_t i = kills.size(); i-- > 0;)
    if (kills[i].chance < r) return kills[i].scoreGain;
  return kills.back().scoreGain;
}

void QEX_OpponentScoreController::OnDestroy() {
  if (QEX_GameController* hub = QEX_GameController::Instance()) {
    if (QEX_Stopwatch* stopwatch = hub->Stopwatch())
      stopwatch->OnUpdate.Remove<&QEX_OpponentScoreController::Stopwatch_OnUpdate>(this);
    if (QEX_PlayerController* hero = hub->PlayerController())
      hero->OnDie.Remove<&QEX_OpponentScoreController::PlayerDied>(this);
  }
}
