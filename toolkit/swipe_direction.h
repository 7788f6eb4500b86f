#pragma once
#include <cstdint>

#include "engine/math/vector2.h"

enum class SwipeDirection : int32_t {
  None = 0,
  Up = 1,
  Down = 2,
  Left = 4,
  Right = 8,
  UpRight = 16,
  UpLeft = 32,
  DownRight = 64,
  DownLeft = 128,
};

// "Up", "UpRight", ...
const char* SwipeDirectionName(SwipeDirection direction);

struct SwipeData {
  engine::Vector2 StartPosition;  // the latest point of the gesture
  engine::Vector2 EndPosition;    // the anchor the swipe was measured from
  SwipeDirection Direction = SwipeDirection::None;
};
