#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"

// Run points that grow with the run clock plus bonus points; the opponent is shown the same score shifted by an
// offset drawn at the start.
class DINO_ScoreSystem : public engine::MonoBehaviour {
 public:
  // Run points per second of the run clock.
  float scoreMuliplier = 10;
  int offcetScore = 0;
  int clayScore = 0;
  int randomEPointOffcet = 0;
  float runScore = 0;

  engine::Event<int> OnScoreChanged;
  engine::Event<int> OnEnemieChanged;

  // Bonus points plus the run points truncated toward zero (saturating).
  int32_t CurretnScore() const;
  int32_t EnemieScore() const;

  void Init();
  void UpdatePlayerRunScore();
  void AddScore(int score);
};
