/*
 * Connects the granted power to the board and the enemies. InitPower stores the value, subscribes
 * to the board and places the first item. After that the board's events drive everything: a
 * cleared board may bring another item, and a taken one strikes the enemies.
 */
#include "games/maze_chase/wux_p_power_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "games/maze_chase/wux_p_collectable_manager.h"
#include "games/maze_chase/wux_p_enemies_manager.h"
#include "games/maze_chase/wux_p_game_controller.h"

void WUX_P_PowerController::InitPower(int32_t power) {
  PowerSpawnCount = static_cast<float>(power);
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  WUX_P_CollectableManager* board = hub ? hub->CollectableManager() : nullptr;
  // Without a board nothing is subscribed and the icon is not switched on, though the value is
  // already stored.
  if (!board) return;
  // Each grant listens on its own: two grants draw twice per board and strike twice per item.
  board->OnPowerCollected.Add([this] { OnPowerTaken(); });
  board->OnZeroCollectables.Add([this] { OnBoardCleared(); });
  board->ShowRandomPower();
  if (engine::Transform* icon = powerIcon.Get()) icon->gameObject.SetActive(true);
}

void WUX_P_PowerController::OnBoardCleared() {
  // The draw runs from 0 to 99 and equality passes: a value of 30 accepts 0 to 30, which is 31
  // draws in 100.
  if (PowerSpawnCount < static_cast<float>(engine::Rt().random.Range(0, 100))) return;
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  if (WUX_P_CollectableManager* board = hub ? hub->CollectableManager() : nullptr) board->ShowRandomPower();
}

void WUX_P_PowerController::OnPowerTaken() {
  // The flag lives on the shared controller, so a second grant does not send the report again.
  if (GenericGameController* controller = GenericGameController::Instance(); controller && !controller->WasUsedPower) {
    controller->SendUsedPower();
    controller->WasUsedPower = true;
  }
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  if (WUX_P_EnemiesManager* enemies = hub ? hub->EnemiesManager() : nullptr) enemies->KillAll();
}
