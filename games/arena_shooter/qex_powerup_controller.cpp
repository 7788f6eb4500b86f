/*
 * Grants the extra health layer once, reports its use to the match and shows the objects that go
 * with it.
 */
#include "games/arena_shooter/qex_powerup_controller.h"

#include "bridge/generic_game_controller.h"
#include "engine/math/mathf.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_player_controller.h"

void QEX_PowerupController::SetPowerUp(int32_t newLayerHP) {
  // The host's handshake allows one "usedPower": a later grant changes nothing.
  if (granted_) return;
  // A zero power hides the objects but does not use up the grant, so a later nonzero value still
  // works.
  if (newLayerHP == 0) {
    for (auto& obj : enableObjs) engine::SetActive(obj.Get(), false);
    return;
  }
  granted_ = true;
  if (GenericGameController* match = GenericGameController::Instance()) {
    match->WasUsedPower = true;
    match->SendUsedPower();
  }
  // Multiplied as doubles because the product of two int32 values can exceed their range: 100000
  // times 100000 is 10000000000.
  const int32_t layerHP =
      engine::Mathf::TruncToInt(static_cast<double>(newLayerHP) * static_cast<double>(healthMultiplier));
  if (QEX_GameController* hub = QEX_GameController::Instance())
    if (QEX_PlayerController* hero = hub->PlayerController())
      hero->SetUpHealthPowerup(layerHP, isHealable, healthAnimatorController);
  for (auto& obj : enableObjs) engine::SetActive(obj.Get(), true);
}
