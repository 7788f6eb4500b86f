#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "games/arena_shooter/opponent_wave.h"

class QEX_Character;

// The simulated opponent, known by its score alone: a point per second like the hero, and random kill gains
// from the running wave's table, kept between 0 and the challenge's target.
class QEX_OpponentScoreController : public engine::MonoBehaviour {
 public:
  std::vector<OpponentWave> opponentKilll;
  float startDeley = 2;
  engine::Event<int32_t> OnScoreChanged;

  int32_t Score() const { return score_; }
  int CurrentWaveIndex() const;
  const OpponentWave& CurrentWaveSettings() const;

  void Init();
  // A gain drawn from the current wave's ladder.
  int32_t GetChancedScore();
  // The ladder without the draw: the gain a draw of r gives.
  int32_t ChancedScoreFor(float r) const;
  void OnDestroy() override;

 private:
  void Stopwatch_OnUpdate();
  void PlayerDied(QEX_Character* character);
  void Gain(int32_t points);
  engine::Routine RandomGains();

  int32_t score_ = 0;
};
