#pragma once
#include <cstdint>

// Where the wave machine stands.
enum class NinjaSpawnState : int32_t {
  NOTHING = 0,
  LAUNCH_CHECK = 1,
  IN_ROUND = 2,
  END_ROUND = 3,
  LAUNCH_END_GAME = 4,
  END_GAME = 5,
};
