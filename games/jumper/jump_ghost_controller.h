#pragma once
#include <cstdint>

#include "toolkit/mono_singleton.h"

// The score the simulated opponent ends the match on: the host's target in a challenge.
class JumpGhostController : public MonoSingleton<JumpGhostController> {
 public:
  int32_t ScoreToReach = 20;
};
