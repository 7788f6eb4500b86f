/*
 * Holds a granted power until it is used, then runs it for its time. InitPower stores the seconds;
 * TryActivatePower spends them and starts two timers side by side, one that fades the icon and a
 * longer one that ends the power. The once-per-match flag lives on the match controller, while
 * isPowerActive_ is what the spawner asks at each hit.
 */
#include "games/whack/pyx_powerup_controller.h"

#include "games/whack/pyx_game_controller.h"
#include "games/whack/pyx_in_game_ui.h"
#include "games/whack/pyx_main_ui.h"
#include "games/whack/pyx_sdk_game_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/coroutine_template.h"

namespace {
PYX_InGameUI* InGameUI() {
  PYX_GameController* hub = PYX_GameController::Instance();
  PYX_MainUI* ui = hub ? hub->MainUI() : nullptr;
  return ui ? ui->InGameUI() : nullptr;
}
}  // namespace

void PYX_PowerupController::InitPower(int32_t strenght) {
  powerupDuraion = static_cast<float>(strenght);
  if (PYX_InGameUI* ui = InGameUI()) ui->ShowPowerUpAvaliable();
}

void PYX_PowerupController::TryActivatePower() {
  auto* match = dynamic_cast<PYX_Sdk_GameController*>(GenericGameController::Instance());
  if (!match || match->WasUsedPower || powerupDuraion == 0) return;
  // After the end text the match is over: no "usedPower" may follow it.
  if (match->EndSent()) return;
  if (engine::Animator* lightning = uiLightningEffect.Get()) lightning->SetTrigger(ACTIVATE);
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(ELECTYFY);
  if (PYX_InGameUI* ui = InGameUI()) ui->ActivatePowerup();
  match->SendUsedPower();
  match->WasUsedPower = true;
  isPowerActive_ = true;
  const float granted = powerupDuraion * durationMultiplier;
  // Both timers count from now: with 5 granted seconds, a multiplier of 1 and a grace of 2, the
  // icon starts to fade at 5 s and the power ends at 7 s.
  CoroutineTemplate::WaitAndDoCoroutine(*this, granted + minPowerActive, [this] { EndPower(); });
  CoroutineTemplate::WaitAndDoCoroutine(*this, granted, [this] { FadeIcon(); });
}

void PYX_PowerupController::EndPower() {
  isPowerActive_ = false;
  if (AudioManager* audio = AudioManager::Instance()) audio->SetLoop(ELECTYFY, false);
  if (engine::Animator* lightning = uiLightningEffect.Get()) lightning->SetTrigger(EXIT);
}

void PYX_PowerupController::FadeIcon() {
  if (PYX_InGameUI* ui = InGameUI()) ui->DeactivatePowerup(minPowerActive);
}
