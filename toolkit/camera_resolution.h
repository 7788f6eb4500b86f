#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

// Letterboxes the camera to a fixed aspect ratio (width / height), once, when it starts.
class CameraResolution : public engine::MonoBehaviour {
 public:
  float targetaspect = 9.0f / 16.0f;
  engine::Ref<engine::Camera> gameCamera;

  void Start() override;
};
