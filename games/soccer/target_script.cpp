/*
 * Passes the request to the current game controller; without one it only logs.
 */
#include "games/soccer/target_script.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"

void TargetScript::HideTargets() {
  engine::Debug::Log("HideTargetsssss");
  if (auto* controller = GenericGameController::Instance()) controller->HideTargets();
}
