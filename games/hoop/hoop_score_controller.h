#pragma once
#include <cstdint>

#include "toolkit/mono_singleton.h"
#include "games/hoop/class_combo.h"

// The two scores of a hoop match.
class HoopScoreController : public MonoSingleton<HoopScoreController> {
 public:
  int32_t score = 0;
  int32_t ghostScore = 0;

  // The pay of a planned shot class in the current phase.
  int32_t GetValueFromType(ClassCombo ct) const;
};
