#pragma once
#include "engine/core/component.h"

// A throw point: objects thrown from it start at its local position and leave along its up axis.
class NinjaPopAngle : public engine::MonoBehaviour {
 public:
  float force = 0;
};
