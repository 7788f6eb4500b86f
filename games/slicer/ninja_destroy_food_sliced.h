#pragma once
#include "engine/core/component.h"

// Halves go away `time` scaled seconds after they appear.
class NinjaDestroyFoodSliced : public engine::MonoBehaviour {
 public:
  float time = 6;

  void Start() override;
};
