#pragma once
#include <array>

#include "engine/core/prefab.h"
#include "games/ape_runner/ape_obstacle_fractured.h"
#include "toolkit/camera_shake_preset.h"

namespace Vinebrook {

// An exploding barrel: it blows up on the ape, which dies unless invincible, and pushes every loose body in reach
// but the ape.
class ApeObstacleBarrel : public ApeObstacleFractured {
 public:
  float explosionRadius = 5;
  float explsionForce = 100;
  engine::Prefab barrelExplodePrefab;
  CameraShakePresetPtr cameraShakePreset;
  CameraShakePresetPtr chromaticAberrationPreset;

  void Explode();

 protected:
  void Interact(engine::Collider& other) override;

 private:
  std::array<engine::Collider*, 32> inReach{};
};

}  // namespace Vinebrook
