#pragma once
#include <cstdint>

// The kind of a thrown object: the three gold items, the bomb, and the regular foods.
enum class FruitType : int32_t {
  KELP_GOLD = 0,
  KELP_GOLD_FREEZE = 1,
  KELP_GOLD_FIRE = 2,
  BOMB = 3,
  OCTOPUS = 4,
  SHRIMP = 5,
  TUNA = 6,
  SALMON = 7,
  CRAB = 8,
};

// The foods that cost a life when they fall.
constexpr bool IsRegularFood(FruitType type) {
  return type == FruitType::OCTOPUS || type == FruitType::SHRIMP || type == FruitType::TUNA ||
         type == FruitType::SALMON || type == FruitType::CRAB;
}
