#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

// Follows the runner smoothly; with useLookAt the camera turns toward it, then by offcetRotation.
class DINO_CameraController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> mainCamera;
  float followLerpStrenght = 5;
  bool useLookAt = false;
  engine::Quaternion offcetRotation;

  void DoUpdate();
};
