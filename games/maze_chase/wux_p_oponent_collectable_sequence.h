#pragma once
#include <cstdint>
#include <utility>

// One burst of the simulated opponent: how many pickups it takes, and the pause after it.
struct WUX_P_OponentCollectableSequence {
  std::pair<int32_t, int32_t> minMaxCollectable;  // minimum inclusive, maximum exclusive
  std::pair<float, float> minMaxOffcetDuration;   // seconds, both inclusive
};
