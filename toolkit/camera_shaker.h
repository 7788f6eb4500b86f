#pragma once
#include "toolkit/camera_shake_preset.h"
#include "toolkit/mono_singleton.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
}

// Plays preset shakes on the camera of its object: Perlin-noise offsets along the camera's right and up and a
// field-of-view wobble, faded by the preset's curve, late in each frame.
//
// A request starts the given preset at once: a running shake is first taken off the camera (ResetCamera), then
// the new one counts down from its duration.
class CameraShaker : public MonoSingleton<CameraShaker> {
 public:
  float time = 0;
  engine::Vector3 lastPos, nextPos;
  float lastFoV = 0, nextFoV = 0;
  CameraShakePresetPtr currentShakePreset;

  void Shake(const CameraShakePresetPtr& shakePreset);
  // Takes the applied offset and field-of-view change off the camera.
  void ResetCamera();

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Camera> cam;
};

// The short form the games call.
namespace CS {
void Shake(const CameraShakePresetPtr& preset);
}
