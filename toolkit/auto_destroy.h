#pragma once
#include "engine/core/component.h"

// Destroys its object delayInSeconds of game time after being enabled.
class AutoDestroy : public engine::MonoBehaviour {
 public:
  float delayInSeconds = 1;
  void OnEnable() override;
};
