#pragma once
#include <cstdint>

#include "toolkit/mono_singleton.h"

// The two scores of a match; neither goes below zero.
class NinjaScoreController : public MonoSingleton<NinjaScoreController> {
 public:
  // The player's, sent with the end text.
  int32_t score = 0;
  int32_t ghostScore = 0;

  void AddScoreGhost(int32_t value);
  void AddScorePlayer(int32_t value);
};

// value added to score, saturating, never below zero.
int32_t AddClampedAtZero(int32_t score, int32_t value);
