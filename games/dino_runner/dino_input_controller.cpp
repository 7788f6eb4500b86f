/*
 * Each call measures the pointer's movement since the call before while the button is held, and
 * returns it relative to the screen size: 192 pixels across a width of 1920 give 0.1.
 */
#include "games/dino_runner/dino_input_controller.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"

engine::Vector2 DINO_InputController::GetNormalizedDragInput() {
  engine::Input& input = engine::Input::Current();
  // Starting from the press position keeps the first delta from jumping.
  if (input.GetMouseButtonDown(0)) previous = input.MousePosition();
  if (input.GetMouseButton(0)) {
    current = input.MousePosition();
    delta = current - previous;
    previous = current;
  }
  if (input.GetMouseButtonUp(0)) previous = current = delta = engine::Vector3::zero();
  const engine::Screen& screen = engine::Rt().screen;
  const float w = screen.width > 0 ? static_cast<float>(screen.width) : 1.0f;
  const float h = screen.height > 0 ? static_cast<float>(screen.height) : 1.0f;
  return {delta.x / w, delta.y / h};
}
