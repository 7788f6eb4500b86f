#pragma once
#include <vector>

#include "engine/core/component.h"

// A developer meter of the climbing rate: each second of play it records the height gained (0 for a second that
// lost height) and logs the mean of the records.
class JumpDebugJumpMeterMoyen : public engine::MonoBehaviour {
 public:
  std::vector<float> listTest;
  float timeElasped = 0;
  float previousY = 0;
  float speedMoyen = 0;
  float total = 0;

  void Update() override;
};
