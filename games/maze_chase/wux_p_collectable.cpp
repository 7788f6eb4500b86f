/*
 * Handles one pickup's cycle: Init arms it, an entry takes it and hides its visual, and Reuse
 * shows and arms it again. Power mode decides which event and effect an entry produces, and its
 * look is refreshed whenever the mode changes.
 */
#include "games/maze_chase/wux_p_collectable.h"

#include "engine/core/game_object.h"

namespace {
void Show(const engine::Ref<engine::Transform>& t, bool shown) {
  if (engine::Transform* part = t.Get()) part->gameObject.SetActive(shown);
}
}  // namespace

void WUX_P_Collectable::SetIsPowerMode(bool value) {
  isPowerMode_ = value;
  ShowModeLook();
}

void WUX_P_Collectable::ShowModeLook() {
  // Without a power look the banana look is left alone, so the pickup stays visible in power mode.
  if (!powerVisual) return;
  Show(powerVisual, isPowerMode_);
  Show(bananaVisual, !isPowerMode_);
}

void WUX_P_Collectable::Init() {
  if (WUX_P_Trigger* t = trigger.Get()) entries_.Add(*t, t->OnTriggerEnter, [this](engine::Transform*) { OnEntered(); });
  isEnabled = true;
  ShowModeLook();
}

void WUX_P_Collectable::OnEntered() {
  if (isEnabled) {
    WUX_P_EffectController* effects = effectController.Get();
    if (isPowerMode_) {
      // Listeners run while the pickup is still enabled and in power mode; both are cleared
      // further down.
      OnCollectPower.Invoke(this);
      if (effects) effects->PlayOnPowerHit();
    } else {
      OnCollect.Invoke(this);
      if (effects) effects->PlayOnHit();
    }
    Show(visual, false);
    isEnabled = false;
  }
  // A spot crossed again loses a power item marked on it while it was empty.
  SetIsPowerMode(false);
}

void WUX_P_Collectable::Reuse(bool showParticle) {
  Show(visual, true);
  ShowModeLook();
  if (showParticle)
    if (WUX_P_EffectController* effects = effectController.Get()) {
      if (isPowerMode_)
        effects->PlayPowerRespawn();
      else
        effects->PlayRespawnParticle();
    }
  isEnabled = true;
  // Raised last, so listeners find the pickup enabled and its look already restored.
  OnReuse.Invoke(this);
}
