#pragma once
#include <cstdint>

#include "engine/math/mathf.h"
#include "toolkit/mono_singleton.h"
#include "games/hoop/class_combo.h"

// The two scores of a hoop match.
class HoopScoreController : public MonoSingleton<HoopScoreController> {
 public:
  int32_t score = 0;
  int32_t ghostScore = 0;

  // Points only add up to the 32-bit top; a huge power bonus does not wrap the score around.
  void AddScore(int32_t points) { score = engine::Mathf::AddSaturated(score, points); }
  void AddGhostScore(int32_t points) { ghostScore = engine::Mathf::AddSaturated(ghostScore, points); }

  // The pay of a planned shot class in the current phase.
  int32_t GetValueFromType(ClassCombo ct) const;
};
