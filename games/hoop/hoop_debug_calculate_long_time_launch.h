#pragma once
#include "engine/core/component.h"

// Developer timing probe: keeps the longest time it is given.
class HoopDebugCalculateLongTimeLaunch : public engine::MonoBehaviour {
 public:
  float currentTime = 0;
  void SetMaxTime(float newTime) {
    if (newTime >= currentTime) currentTime = newTime;
  }
};
