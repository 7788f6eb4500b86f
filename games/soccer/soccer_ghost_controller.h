#pragma once
#include "toolkit/mono_singleton.h"

// Holds the opponent's target score.
class SoccerGhostController : public MonoSingleton<SoccerGhostController> {
 public:
  float ScoreToReach = 0;
};
