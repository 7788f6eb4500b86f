#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

// Jitters its transform around where it was when enabled while shakeDuration (set by game code) is above 0, and
// holds it there otherwise.
class CameraShake : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> camTransform;
  float shakeDuration = 0;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;
  engine::Vector3 originalPos;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
