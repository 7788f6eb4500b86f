#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "games/whack/formula_base.h"

// Every wait and duration of the game, from the player's score and combo (or the ghost's) through one exponential
// formula and five tuned parameter sets. Each getter reads its inputs afresh.
class PYX_DifficultyController : public engine::MonoBehaviour {
 public:
  // The longest any wait or duration may be, in seconds. A result that is not a number, below 0 or above this is
  // brought back into [0, kMaxSeconds] (not a number gives 0), so no wait is endless and no tween gets NaN.
  static constexpr float kMaxSeconds = 60;

  FormulaBase comboSettings;
  FormulaBase scoreSettings;
  FormulaBase stayUpSettings;
  FormulaBase moveUpSettings;
  FormulaBase moveDownSettings;
  // The chance to wait between pop-ups (and between ghost hits) instead of going on in the next frame.
  float multiSpawnChance = 0.9f;
  // The last value of each timing, for inspection.
  float comboTime = 0, scoreTime = 0, spawnTime = 0, stayTime = 0, goUpTime = 0, goDownTime = 0;
  // Not read.
  float skipSpawnTimeChance = 0;

  static float Formula(const FormulaBase& f, float x);
  // A result brought into [0, kMaxSeconds].
  static float Guard(float seconds);

  void Init() {}
  float GetScoreWaitTime();
  float GetComboWaitTime();
  float GetWaitToSpawnNext();
  float GetStayDuraion();
  float GetMoveUpDuration();
  float GetMoveDownDuration();
  float GetEnemieWaitTime(int32_t enemieScore, int32_t enemieCombo) const;
  float GetSkipSpawnTimeChance() const { return multiSpawnChance; }

 private:
  static int32_t PlayerScore();
  static int32_t PlayerCombo();
};
