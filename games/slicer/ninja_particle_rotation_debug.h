#pragma once
#include "engine/core/component.h"

// A developer aid: turns its object with the swipe angle about x.
class NinjaParticleRotationDebug : public engine::MonoBehaviour {
 public:
  float angleX = 0, angleY = 0, angleZ = 0;

  void Update() override;
};
