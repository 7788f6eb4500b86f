#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/math/vector2_int.h"

class PYX_Dog;

// The player's points with a growing combo multiplier, and the ghost: random hits at the difficulty formulas' pace,
// bounded by the host's target score. It never ends on its own.
class PYX_ScoreSystem : public engine::MonoBehaviour {
 public:
  int32_t score = 0;
  // Bounds of the multiplier: x the lower, y the upper.
  engine::Vector2Int minMaxCombo{1, 1};
  int32_t scorePerDog = 0;
  int32_t currentCombo = 0;
  int32_t enemieScore = 0;
  // The chance that a ghost step is a hit.
  float enemieChanceToResetCombo = 0;

  engine::Event<int32_t> OnScoreAdded;
  engine::Event<int32_t> OnEnemieScoreAdded;

  int32_t Score() const { return score; }
  int32_t CurrentCombo() const { return currentCombo; }
  int32_t ActualCombo() const { return Multiplier(currentCombo); }
  int32_t EnemieCombo() const { return enemieCombo_; }

  void Init();
  void ResetCombo() { currentCombo = 0; }
  void StartEnemieScore();

 private:
  int32_t Multiplier(int32_t combo) const;
  int32_t Points(int32_t combo) const;
  void OnHit(PYX_Dog* hole);
  engine::Routine EnemieScoreRoutine();
  int32_t enemieCombo_ = 0;
};
