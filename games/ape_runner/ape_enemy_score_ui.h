#pragma once
#include <cstdint>

#include "engine/core/routine.h"
#include "games/ape_runner/ape_score_ui.h"

namespace Vinebrook {

// The opponent's counter: the player's own score clamped to the host's target while the ape lives, then one more
// every 1/7 game second until it shows the target.
class ApeEnemyScoreUI : public ApeScoreUI {
 public:
  int32_t addScore = 0;

  void Start() override;
  void OnFinalScoreChanged() override;
  // The number shown for a score, the count-up so far and a target.
  static int32_t Shown(int32_t score, int32_t addScore, int32_t targetScore);

 private:
  void OnPlayerDeath();
  engine::Routine CountUp();
  bool counting = false;
};

}  // namespace Vinebrook
