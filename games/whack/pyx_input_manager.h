#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

class PYX_Dog;

// Taps: every touch that began this frame fires the trigger of the collider under it, when that collider's layer is
// one of the input's. Several fingers may tap in one frame; the mouse is not read.
class PYX_InputManager : public engine::MonoBehaviour {
 public:
  // Not read: the main camera turns touches into world points.
  engine::Ref<engine::Camera> cameraPosition;
  int32_t layerMask = 0;
  // Declared for the scene; nothing raises it.
  engine::Event<PYX_Dog*> OnDogPress;

  // Called by the hub each frame, in every game state.
  void DoUpdate();
};
