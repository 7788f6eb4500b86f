/*
 * Runs a granted shield as a timer: SetPower arms it, ActivatePower spends it on a contact, and
 * Update counts currentValue up to value.
 */
#include "games/swimmer/shield_power.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "games/swimmer/shield_fade_out.h"
#include "games/swimmer/sound_controller.h"

void ShieldPower::Update() {
  if (!inShield) return;
  // With value 5 the fade starts once currentValue reaches 3; a value of 2 or less fades from the
  // first update.
  if (value - currentValue <= kFadeSeconds && mShieldFadeOut && !mShieldFadeOut->isStarted)
    mShieldFadeOut->StartFade();
  currentValue += engine::Rt().time.DeltaTime();
  if (currentValue >= value) {
    inShield = false;
    currentValue = 0;
  }
}

void ShieldPower::SetPower(const Power& granted) {
  // Set, not added: a second grant before use still leaves one shield.
  count = 1;
  value = granted.value;
  SetPowerAlpha(1);
}

bool ShieldPower::ActivatePower() {
  if (count <= 0 || inShield) return false;
  inShield = true;
  GenericGameController* game = GenericGameController::Instance();
  game->usedPower = true;
  game->SendUsedPower();
  count -= 1;
  SetPowerAlpha(kSpentIconAlpha);
  SetShieldAlpha(1);
  SoundController::Instance()->PlayBonus();
  return true;
}

void ShieldPower::SetPowerAlpha(float alpha) {
  if (power) power->alpha = alpha;
}

void ShieldPower::SetShieldAlpha(float alpha) {
  if (!shield) return;
  engine::Color c = shield->color;
  c.a = alpha;
  shield->color = c;
}
