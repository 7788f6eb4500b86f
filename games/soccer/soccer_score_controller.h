#pragma once
#include <cstdint>

#include "toolkit/mono_singleton.h"

// The player's score and the opponent's running score.
class SoccerScoreController : public MonoSingleton<SoccerScoreController> {
 public:
  int32_t score = 0;

  // score = 0, and the label.
  void ResetScore();
  // Adds `bonus` points for a goal (nothing for a miss), then the label.
  void AddScore(bool isGoal, int32_t bonus);
  // -1 is a miss; any other value is added to the opponent's score. Then the opponent's label and lives.
  void AddScoreGhost(int32_t value);
  int32_t GhostScore() const { return ghostScore_; }

 private:
  int32_t ghostScore_ = 0;
  [[maybe_unused]] int32_t comboStrike_ = 0;
};
