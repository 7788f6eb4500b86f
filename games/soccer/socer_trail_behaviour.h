#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

// The finger trail: follows the pointer at a fixed depth in front of the camera.
class SocerTrailBehaviour : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Camera> cam;
  float dist = 13;

  void Update() override;
};
