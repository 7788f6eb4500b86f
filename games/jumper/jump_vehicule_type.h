#pragma once

// What carries the player for a while: nothing, the spaceship's climb, or the feet bonus's stronger bounces.
enum class JumpVehiculeType { NORMAL = 0, SPACESHIP = 1, FEET_BONUS = 2 };
