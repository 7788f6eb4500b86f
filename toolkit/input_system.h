#pragma once
#include "toolkit/mono_singleton.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/event_handlers.h"

// Republishes the pointer events of the UI element it sits on as touch, release and drag (as fractions of the
// screen size), while the scene has a main camera. Also offers a polled drag reading of mouse button 0.
class InputSystem : public MonoSingleton<InputSystem>,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IDragHandler {
 public:
  bool isMultitouchEnabled = true;
  engine::Vector3 previousMousePosition, currentMousePosition, deltaMousePosition;

  engine::Event<> OnTouch;
  engine::Event<> OnRelease;
  engine::Event<engine::Vector2> OnDragAction;

  engine::Camera* MainCamera();
  bool IsCameraIncluded() { return MainCamera() != nullptr; }

  void OnAwake() override;
  void Start() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;

  // Meant for once a frame: the drag of mouse button 0 since the last call, as fractions of the screen; the last
  // delta again in a frame without press, hold or release.
  engine::Vector2 GetNormalizedDragInput();

 private:
  engine::Ref<engine::Camera> mainCamera;
};
