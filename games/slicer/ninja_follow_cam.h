#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

// A slice mark on the screen, placed where a cut food was seen and turned with the swipe.
class NinjaFollowCam : public engine::MonoBehaviour {
 public:
  engine::Vector3 posFood;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Image> iSlice;

  void SetImagePos(engine::Vector3 position);
};
