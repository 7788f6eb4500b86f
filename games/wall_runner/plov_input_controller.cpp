/*
 * On the frame of a press, listeners for its side run first, then those of OnTouch, which fires
 * for either side.
 */
#include "games/wall_runner/plov_input_controller.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"

void Plov_InputController::Init() { windowWidth = static_cast<float>(engine::Rt().screen.width); }

void Plov_InputController::DoUpdate() {
  engine::Input& input = engine::Input::Current();
  if (!input.GetMouseButtonDown(0)) return;
  const engine::Vector3 p = input.MousePosition();
  LeftRightSplit({p.x, p.y});
  OnTouch.Invoke(SwipeData{});
}

void Plov_InputController::LeftRightSplit(engine::Vector2 position) {
  // With a width of 1080, x = 540 is left and 541 is right.
  if (position.x > windowWidth / 2) {
    OnRightPress.Invoke(SwipeData{{}, {}, SwipeDirection::Right});
  } else {
    OnLeftPress.Invoke(SwipeData{{}, {}, SwipeDirection::Left});
  }
}
