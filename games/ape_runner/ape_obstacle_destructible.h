#pragma once
#include "games/ape_runner/ape_obstacle_fractured.h"
#include "toolkit/camera_shake_preset.h"

namespace Vinebrook {

// A breakable object that the ape smashes on its way, unharmed.
class ApeObstacleDestructible : public ApeObstacleFractured {
 public:
  CameraShakePresetPtr shakePreset;
  CameraShakePresetPtr aberrationPreset;

 protected:
  void Interact(engine::Collider& other) override;
};

}  // namespace Vinebrook
