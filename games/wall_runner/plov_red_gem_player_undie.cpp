/*
 * Turns the hub's red gem protection on at each boost start and off durationEffect seconds after a
 * boost ends.
 */
#include "games/wall_runner/plov_red_gem_player_undie.h"

#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_red_gem_bonus_controller.h"
#include "toolkit/coroutine_template.h"

void Plov_RedGemPlayerUndie::Start() {
  Plov_RedGemBonusController* gems = Plov_GameController::Instance()->RedGemBonusController();
  if (!gems) return;
  gems->OnBonusActivate.Add<&Plov_RedGemPlayerUndie::OnBoostStart>(this);
  gems->OnBonusDeactivate.Add<&Plov_RedGemPlayerUndie::OnBoostEnd>(this);
}

void Plov_RedGemPlayerUndie::OnBoostStart() {
  ++boosts_;
  Plov_GameController::Instance()->PlayerSetRedGemUndieState(true);
}

void Plov_RedGemPlayerUndie::OnBoostEnd() {
  // Copied now, since boosts_ may grow during the wait. If boost 1 ends and boost 2 starts before
  // the wait is over, the callback compares 1 with 2 and leaves the protection on.
  const uint32_t boost = boosts_;
  CoroutineTemplate::WaitAndDoCoroutine(*this, durationEffect, [this, boost] { EndInvulnerability(boost); });
}

void Plov_RedGemPlayerUndie::EndInvulnerability(uint32_t boost) {
  if (boost != boosts_) return;
  Plov_GameController::Instance()->PlayerSetRedGemUndieState(false);
}
