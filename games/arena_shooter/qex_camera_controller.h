#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"

// The camera rig that trails the hero; its orthographic size also sets how far out enemies appear.
class QEX_CameraController : public engine::MonoBehaviour {
 public:
  // Share of the distance closed per second.
  float lerpStrenght = 5;
  engine::Ref<engine::Camera> mainCamera;
  engine::Vector3 Offcet{0, 0, -10};
  float cameraSize = 8;

  engine::Camera* MainCamera() const { return mainCamera.Get(); }
  engine::Vector3 worldCameraPosition() const;
  float Size() const;
  engine::Vector3 CurrentOffcet() const;

  void Init() {}
  void UpdateCameraPosition();
  void SetSize(float res);
  void SetZOffcet(float res);
  // The editor step: the camera takes the offset and the size.
  void Validate();
};
