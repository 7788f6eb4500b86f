#pragma once
#include "engine/core/component.h"

// Moves its object left with the world.
class ParallaxLeft : public engine::MonoBehaviour {
 public:
  float speed = 0;

  void Update() override;
};
