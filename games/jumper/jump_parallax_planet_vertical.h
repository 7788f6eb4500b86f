#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"

class JumpParallaxPlanet;

// A planet's bob: its height follows one of its curves over the drift's own time.
class JumpParallaxPlanetVertical : public engine::MonoBehaviour {
 public:
  engine::Ref<JumpParallaxPlanet> pPlanet;
  std::vector<engine::AnimationCurve> listAnimCurves;
  engine::AnimationCurve currentCurve;
  bool isActive = true;
  bool isReady = false;

  void Start() override;
  void Update() override;

 private:
  float startHeight_ = 0;
};
