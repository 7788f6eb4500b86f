/*
 * Spends a charge to hold off a bomb, then times the shield. ActivatePower checks the conditions
 * and starts it; Update drains the gauge in unscaled time, so slow motion does not lengthen it,
 * and clears inPower at the end.
 */
#include "games/slicer/ninja_power.h"

#include "bridge/generic_game_controller.h"
#include "bridge/power.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "games/slicer/ninja_popup_controller.h"
#include "games/slicer/ninja_sound_controller.h"

void NinjaPower::SetPower(const Power& power) {
  count = 1;
  value = power.value;
}

bool NinjaPower::ActivatePower() {
  GenericGameController* game = GenericGameController::Instance();
  // A shield already running refuses a second activation and keeps the charge.
  if (count <= 0 || inPower || !game || game->gameState != GameState::IN_GAME) {
    engine::Debug::Log("ACTIVATE POWER FALSE");
    return false;
  }
  count -= 1;
  if (mFilledImage) mFilledImage->SetFillAmount(1);
  game->usedPower = true;
  game->SendUsedPower();
  if (auto* sounds = NinjaSoundController::Instance()) sounds->PlayShieldSound();
  if (auto* popups = NinjaPopupController::Instance()) popups->ShowPopup(PopupStyle::SHIELD_BOMB, 0);
  if (camShake) camShake->shakeDuration = 0.75f;
  inPower = true;
  engine::Debug::Log("ACTIVATE POWER TRUE");
  return true;
}

void NinjaPower::Update() {
  if (!inPower) return;
  timeElapsed += engine::Rt().time.UnscaledDeltaTime();
  // With value 10, 2.5 seconds elapsed leave the gauge at 1 - 2.5 / 10 = 0.75.
  if (mFilledImage) mFilledImage->SetFillAmount(1 - timeElapsed / value);
  if (timeElapsed >= value) {
    inPower = false;
    if (mFilledImage) mFilledImage->SetFillAmount(0);
    // Reset here because ActivatePower does not do it, and the next shield needs its full time.
    timeElapsed = 0;
  }
}
