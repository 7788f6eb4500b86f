#pragma once
#include <cstdint>

// Which popup to show, and whether a popup is on screen.
enum class PopupStyle : int32_t { BOMB = 0, GOLD = 1, COMBO = 2, GOLD_FREEZE = 3, GOLD_FIRE = 4, SHIELD_BOMB = 5 };
enum class PopupType : int32_t { HIDDEN = 0, SHOWING = 1 };
