#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/routine.h"
#include "toolkit/mono_singleton.h"

// The fire item: two extra salvos of foodsToSpawn. The timer fields belong to a timer that LaunchFire does not
// start.
class NinjaBonusFireController : public MonoSingleton<NinjaBonusFireController> {
 public:
  std::vector<engine::Prefab> foodsToSpawn;
  float time = 0;
  int32_t maxTime = 5;
  int32_t currentTime = 0;
  engine::Coroutine timer;
  int32_t maxNumberSpawn = 2;
  int32_t currentSpawning = 0;

  void LaunchFire();

  void Update() override;
};
