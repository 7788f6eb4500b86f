#pragma once
#include <vector>

#include "engine/core/prefab.h"

// A timed run of pickups; the spawner's first one lists the kill drops.
struct QEX_CollectableWave {
  float spanwDeley = 1;
  std::vector<engine::Prefab> collectables;
  float duration = 10;
};
