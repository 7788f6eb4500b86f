#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

// Keeps the trail under the pointer, nearer the camera than the blade.
class NinjaTrailBehaviour : public engine::MonoBehaviour {
 public:
  static constexpr float kDepth = 13;
  engine::Ref<engine::Camera> cam;

  void Update() override;
};
