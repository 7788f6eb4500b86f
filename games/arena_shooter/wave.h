#pragma once
#include <vector>

#include "engine/core/prefab.h"

// One enemy wave: a random enemy of its list every spanwDeley seconds for duration seconds.
struct Wave {
  float spanwDeley = 1;
  std::vector<engine::Prefab> enemies;
  float duration = 10;
};

// Scene data the spawner carries but does not apply.
struct WaveScoreStrenght {
  int targetScore = 0;
  float healthMultiplier = 1;
  float damageMultipliier = 1;
};
