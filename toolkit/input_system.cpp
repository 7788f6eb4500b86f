/*
 * Offers two independent drag readings. The event handlers publish what the UI reports, and only
 * while a main camera is found, whereas GetNormalizedDragInput polls the mouse without that check.
 * Both divide pixels by the screen size, so 108 pixels across a 1080 pixel wide screen give 0.1.
 * The camera is kept once found and looked up again when the reference is empty.
 */
#include "toolkit/input_system.h"

#include "engine/input/input.h"

engine::Camera* InputSystem::MainCamera() {
  if (!mainCamera) mainCamera = engine::Camera::main();
  return mainCamera.Get();
}

void InputSystem::OnAwake() { mainCamera = engine::Camera::main(); }

void InputSystem::Start() { engine::Input::Current().multiTouchEnabled = isMultitouchEnabled; }

void InputSystem::OnPointerDown(engine::PointerEventData&) {
  if (IsCameraIncluded()) OnTouch.Invoke();
}

void InputSystem::OnPointerUp(engine::PointerEventData&) {
  if (IsCameraIncluded()) OnRelease.Invoke();
}

void InputSystem::OnDrag(engine::PointerEventData& e) {
  if (!IsCameraIncluded()) return;
  const auto& screen = engine::Rt().screen;
  OnDragAction.Invoke({e.delta.x / static_cast<float>(screen.width), e.delta.y / static_cast<float>(screen.height)});
}

engine::Vector2 InputSystem::GetNormalizedDragInput() {
  auto& input = engine::Input::Current();
  // A press stores only the starting point, so the first held frame measures from there and not
  // from an older position.
  if (input.GetMouseButtonDown(0)) {
    previousMousePosition = input.MousePosition();
  } else if (input.GetMouseButton(0)) {
    currentMousePosition = input.MousePosition();
    deltaMousePosition = currentMousePosition - previousMousePosition;
    previousMousePosition = currentMousePosition;
  } else if (input.GetMouseButtonUp(0)) {
    // Clearing the delta makes this frame, and the idle ones after it, report no drag.
    previousMousePosition = currentMousePosition = deltaMousePosition = engine::Vector3::zero();
  }
  const auto& screen = engine::Rt().screen;
  return {deltaMousePosition.x / static_cast<float>(screen.width),
          deltaMousePosition.y / static_cast<float>(screen.height)};
}
