/*
 * Gives the lane points and the boss's point one speed, then starts them together. Only the lane
 * points take swipes, so DisableInput passes over the boss's point, which keeps walking.
 */
#include "games/dino_runner/dino_target_point_controller.h"

void DINO_TargetPointController::Init() {
  for (auto& p : targetPoints)
    if (auto* point = p.Get()) point->Init(speed);
  if (auto* boss = bossMovePoint.Get()) boss->Init(speed);
}

void DINO_TargetPointController::StartMoving() {
  for (auto& p : targetPoints)
    if (auto* point = p.Get()) point->StartMovement();
  if (auto* boss = bossMovePoint.Get()) boss->StartMovement();
}

void DINO_TargetPointController::DisableInput() {
  for (auto& p : targetPoints)
    if (auto* point = p.Get()) point->DisableInput();
}
