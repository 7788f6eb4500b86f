#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/vector2.h"
#include "toolkit/swipe_direction.h"

// Turns presses on the screen into the game's tap events; the hub calls DoUpdate once a frame.
class Plov_InputController : public engine::MonoBehaviour {
 public:
  engine::Event<SwipeData> OnLeftPress;
  engine::Event<SwipeData> OnRightPress;
  engine::Event<SwipeData> OnTouch;
  // The screen width in pixels.
  float windowWidth = 0;

  void Init();
  void DoUpdate();

 private:
  // A press right of the middle is a right press; the middle itself counts as left.
  void LeftRightSplit(engine::Vector2 position);
};
