#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// A background layer that follows part of the camera's motion and re-anchors one sprite width on whenever the
// camera has outrun it, so it tiles endlessly.
class Ape2DParallax : public engine::MonoBehaviour {
 public:
  // 0: fixed in the world; 1: moves with the camera.
  float parallaxEffect = 0;
  float length = 0;
  float startPos = 0;
  engine::Ref<engine::Transform> cameraHolder;

  void Start() override;
  void LateUpdate() override;
  // One step for a camera at x (the late-update rule).
  void Follow(float cameraX);
};
