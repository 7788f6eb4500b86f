#pragma once
#include <cstdint>

#include "toolkit/mono_singleton.h"

// The player's pipes passed, mirrored on the screen's score label.
class ScoreController : public MonoSingleton<ScoreController> {
 public:
  int32_t score = 0;

  void AddScore(int32_t value);
};
