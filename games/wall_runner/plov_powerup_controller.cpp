/*
 * Runs the shield power from one pickup to the next. InitPower stores its length and activates the
 * pickups; ActivatePower turns the shield on, hides the pickups and schedules Reuse, which turns
 * the shield off and calls InitPower again with the same length.
 */
#include "games/wall_runner/plov_powerup_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_main_ui.h"
#include "games/wall_runner/plov_shield_bonus.h"
#include "toolkit/coroutine_template.h"

void Plov_PowerupController::Awake() { HideAll(); }

void Plov_PowerupController::HideAll() {
  for (auto& pickup : PowerEffect)
    if (Plov_ShieldBonus* p = pickup.Get()) p->Deactivate();
}

void Plov_PowerupController::InitPower(int strength) {
  for (auto& pickup : PowerEffect)
    if (Plov_ShieldBonus* p = pickup.Get()) p->Activate();
  if (Plov_MainUI* ui = Plov_GameController::Instance()->MainUI()) ui->DeactiveShield();
  IsPowerupActive = true;
  powerStrenght = static_cast<float>(strength);
}

void Plov_PowerupController::ActivatePower() {
  Plov_GameController* hub = Plov_GameController::Instance();
  hub->PlayerSetShield(true);
  // Drops the end of a shield still running, so a second pickup gets its full time.
  powerShutdownRoutine.Stop();
  // Scaled by the time scale of now, so the shield lasts about its value in real seconds.
  const float wait = powerStrenght * engine::Rt().time.TimeScale();
  // With powerStrenght 5 at time scale 1.6 the wait is 8 scaled seconds, which take 5 real ones
  // while that scale holds.
  powerShutdownRoutine = CoroutineTemplate::WaitAndDoCoroutine(*this, wait, [this] { Reuse(); });
  // WasUsedPower is set before sending, so the use is reported once for as long as the flag stays
  // set.
  if (GenericGameController* game = GenericGameController::Instance(); game && !game->WasUsedPower) {
    game->WasUsedPower = true;
    game->SendUsedPower();
  }
  if (Plov_MainUI* ui = hub->MainUI()) ui->ActiveShield();
  HideAll();
}

void Plov_PowerupController::Reuse() {
  Plov_GameController::Instance()->PlayerSetShield(false);
  InitPower(engine::Mathf::TruncToInt(powerStrenght));
}
