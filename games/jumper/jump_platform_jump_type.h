#pragma once

// How a platform throws the player that lands on it.
enum class JumpPlatformJumpType { CLASSIC = 0, CLASSIC_FADE = 1, CLASSIC_LITTLE_PLUS = 2, CLASSIC_PLUS = 3, FAST = 4, HEAD_ENEMY = 5 };
