#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"

// Widens the view on screens taller than the reference shape.
class PLOV_CameraConroller : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Camera> thisCamera;
  // The reference screen: height in x, width in y.
  engine::Vector2 screenDefoultSize;
  std::vector<engine::Ref<engine::Transform>> bg;
  // The screen when it started: height in x, width in y.
  engine::Vector2 screenCurrentSize;

  void Start() override;
};
