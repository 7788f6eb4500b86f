/*
 * Walks through the difficulty states as the run clock passes their times, writing the engine's
 * global time settings. Init must run first, since it saves the physics step that OnDestroy
 * restores.
 */
#include "games/dino_runner/dino_difficulty_controller.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_time_manager.h"

void DINO_DifficultyController::Init() {
  currentIndex = 0;
  defaultFixetDeltaTime = engine::Rt().time.FixedDeltaTime();
}

void DINO_DifficultyController::DoUpdate() {
  if (dificultyStates.empty()) return;
  currentIndex = std::clamp(currentIndex, 0, static_cast<int>(dificultyStates.size()) - 1);
  const DificultyState& s = dificultyStates[static_cast<size_t>(currentIndex)];
  DINO_TimeManager* clock = DINO_SceeneController::Instance()->TimeManager();
  if (!clock || clock->TimeSinceStart() < s.time) return;
  engine::Time& time = engine::Rt().time;
  time.SetTimeScale(s.TimeScale);
  // Scaling the step too keeps the physics rate per real second: at scale 1.5, 0.02 becomes 0.03,
  // still 50 steps.
  time.SetFixedDeltaTime(s.TimeScale * fixedDeltaTime);
  // Stops at the last state instead of running past the list.
  currentIndex = std::min(currentIndex + 1, static_cast<int>(dificultyStates.size()) - 1);
}

void DINO_DifficultyController::OnDestroy() {
  engine::Time& time = engine::Rt().time;
  time.SetTimeScale(1);
  time.SetFixedDeltaTime(defaultFixetDeltaTime);
}
