#pragma once
#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in this frame. Positions are pixels with the origin at the bottom left.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  // Movement since the finger's previous frame.
  Vector2 deltaPosition;
  Vector2 rawPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
  float deltaTime = 0;
};

}  // namespace engine
