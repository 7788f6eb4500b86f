/*
 * Adds up frame time while the world runs and asks the spawner for a pipe once the interval is
 * reached.
 */
#include "games/swimmer/spawner_pipe.h"

#include "engine/core/runtime.h"
#include "games/swimmer/spawner_controller.h"
#include "games/swimmer/world_runs.h"

void SpawnerPipe::Update() {
  if (!WorldRuns()) return;
  currentTime += engine::Rt().time.DeltaTime();
  if (currentTime >= targetTime) {
    // The overshoot is dropped, so a long frame brings one pipe, not several, and no gap is
    // shorter than targetTime.
    currentTime = 0;
    SpawnerController::Instance()->Spawn();
  }
}
