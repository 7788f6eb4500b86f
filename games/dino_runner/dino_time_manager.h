#pragma once
#include "engine/core/component.h"

// The run clock: scaled seconds since the run began. It keeps running after the runner's death.
class DINO_TimeManager : public engine::MonoBehaviour {
 public:
  bool isA = false;
  // Scaled seconds since the run began.
  float timeSinceStart = 0;

  float TimeSinceStart() const { return timeSinceStart; }
  void StartGame() { isA = true; }
  void DoUpdate();
};
