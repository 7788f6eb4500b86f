#pragma once
#include "engine/core/component.h"

// The spawn timer: one pipe each time the interval has run, while the world runs.
class SpawnerPipe : public engine::MonoBehaviour {
 public:
  float currentTime = 0;
  float targetTime = 1.7f;
  float defaultTargetTime = 1.7f;
  float lessTimeToSpawn = 0.7f;

  void Reset() { currentTime = 0; }
  void UpdateSpeed(float evaluate) { targetTime = defaultTargetTime - lessTimeToSpawn * evaluate; }

  void Update() override;
};
