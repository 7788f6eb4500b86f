#pragma once
#include <cstdint>

#include "engine/core/routine.h"
#include "toolkit/mono_singleton.h"

// The freeze item: maxTime real seconds of slow motion (time scale 0.7, physics steps of slowMoDeltaTime), counted
// again from the start by every new freeze.
class NinjaBonusFreezeController : public MonoSingleton<NinjaBonusFreezeController> {
 public:
  float time = 0;
  int32_t maxTime = 5;
  int32_t currentTime = 0;
  float previousTimeScale = 1;
  float previousFixedTimeDeltaTime = 0.02f;
  float slowMoDeltaTime = 0.0004f;
  engine::Coroutine timer;

  void LaunchFreeze();
  // Back to the captured time scale and physics step.
  void FadeBonus();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine CountBonusTimer();
  bool slowed_ = false;
};
