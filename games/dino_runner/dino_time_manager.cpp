/*
 * Adds up scaled frame time once StartGame has set isA.
 */
#include "games/dino_runner/dino_time_manager.h"

#include "engine/core/runtime.h"

void DINO_TimeManager::DoUpdate() {
  if (isA) timeSinceStart += engine::Rt().time.DeltaTime();
}
