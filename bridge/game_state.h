#pragma once
#include <cstdint>

// The phase of a match.
enum class GameState : int32_t { HOME = 0, ANIMATION_DRIFTY = 1, TUTO = 2, DECOUNT = 3, PRESS_TO_PLAY = 4, IN_GAME = 5, GAMEOVER = 6 };

// The kind of match the host chose.
enum class PlayMode : int32_t { UNDEFINED = 0, CHALLENGE = 1, TRAINNING = 2 };

// The scoring step (read by the hoop game).
enum class EnumComboStep : int32_t { NORMAL = 0, SPEED = 1 };
