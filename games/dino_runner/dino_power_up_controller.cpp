/*
 * Holds the granted power's settings, which pickups and random picks read, and reports its first
 * use to the host. additionalIndex doubles as the mark of a granted power: while it is -1,
 * UsedPower does nothing.
 */
#include "games/dino_runner/dino_power_up_controller.h"

#include <algorithm>

#include "bridge/generic_game_controller.h"
#include "games/dino_runner/dino_menu_ui.h"
#include "games/dino_runner/dino_sceene_controller.h"

void DINO_PowerUpController::InitInvinciblePower(float value) {
  AditionalInvTime = std::max(value, 0.0f);
  spawnChanceMultiplier = 3;
  additionalIndex = 2;
  if (DINO_MenuUI* menu = DINO_SceeneController::Instance()->MenuUI()) menu->EnablePower();
}

void DINO_PowerUpController::UsedPower() {
  if (additionalIndex == -1) return;
  GenericGameController* game = GenericGameController::Instance();
  if (!game) return;
  if (!game->WasUsedPower) game->SendUsedPower();
  game->WasUsedPower = true;
}
