#pragma once
#include <vector>

#include "toolkit/camera_shake_preset.h"
#include "engine/core/component.h"

// Tries shake presets on the camera shaker while the application plays.
class CameraShakeTester : public engine::MonoBehaviour {
 public:
  std::vector<CameraShakePresetPtr> cameraShakePresets;
  void Play(const CameraShakePresetPtr& cameraShakePreset);
};
