#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/prefab.h"

enum class NinjaTypeRound : int32_t { INSTANTLY = 0, WITH_DELAY = 1 };

// One planned round of throws, for the per-food ghost plan.
struct SpawnRound {
  std::vector<engine::Prefab> lFoods;
  NinjaTypeRound typeRound = NinjaTypeRound::INSTANTLY;
  bool isPlayer = true;
};
