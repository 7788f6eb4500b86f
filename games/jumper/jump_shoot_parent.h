#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class JumpShootMovement;

// The root of a shot: it aims its moving child and lets it go.
class JumpShootParent : public engine::MonoBehaviour {
 public:
  engine::Ref<JumpShootMovement> shootMovement;
  // The moving child's local position this frame and the last.
  engine::Vector3 currentPosition, previousPosition;

  void InitRotationAndLaunchShoot(float target_x, float target_y);

  void Update() override;
};
