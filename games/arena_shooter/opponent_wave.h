#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/vector2.h"

// One possible gain of the simulated opponent: taken when a draw exceeds its chance.
struct OpponentRandomKill {
  int32_t scoreGain = 0;
  float chance = 0;
};

// The opponent's gains while one enemy wave runs: the shortest and longest wait between two, and the ladder of
// gains.
struct OpponentWave {
  engine::Vector2 minMaxDeley{1, 2};
  std::vector<OpponentRandomKill> opponentRandomKills;
};
