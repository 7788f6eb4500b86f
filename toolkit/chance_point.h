#pragma once
#include <cstdint>

// One entry of a weighted random table.
template <class T>
struct ChancePoint {
  T targetObject{};
  int32_t chancePoints = 0;
  // The entry's share of the total, for the scene editor only.
  float actualChance_ReadOnly = 0;
};
