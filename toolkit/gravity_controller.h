#pragma once
#include "engine/core/component.h"
#include "engine/math/vector3.h"

// Sets the global 3D gravity when it starts.
class GravityController : public engine::MonoBehaviour {
 public:
  engine::Vector3 gravity{0, -9.81f, 0};
  void Start() override;
};
