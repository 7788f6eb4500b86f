/*
 * Keeps a fill bar in step with one health layer through events. TryInit binds at once if the
 * layer exists; otherwise it hides the bar and listens for added layers until Reinit can bind.
 * From then on damage and heals of that layer animate the fill.
 */
#include "games/arena_shooter/qex_health_bar_ui.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/tween/ui_tweens.h"

void QEX_HealthBarUI::Validate() { healthSystem = GetComponentInParent<QEX_HealthSystem>(); }

void QEX_HealthBarUI::TryInit() {
  QEX_HealthSystem* system = healthSystem.Get();
  if (!system) return;
  if (system->ContainsIndex(healthLayerTargetIndex)) {
    Init();
    Show(true);
    return;
  }
  // An id of 0 means not listening, so repeated calls add one listener.
  if (layerAddId_ == 0) layerAddId_ = system->OnLayerAdd.Add<&QEX_HealthBarUI::Reinit>(this);
  Show(false);
}

void QEX_HealthBarUI::Init() {
  QEX_HealthSystem* system = healthSystem.Get();
  if (!system || !system->ContainsIndex(healthLayerTargetIndex)) return;
  UpdateProgressBar();
  // Must run before boundLayer_ changes, because it removes the handlers from the layer bound
  // earlier; a second Init would otherwise leave two sets.
  Unbind();
  boundLayer_ = healthLayerTargetIndex;
  HealthLayer& layer = system->GetHealthLayer(boundLayer_);
  damageId_ = layer.OnDamage.Add<&QEX_HealthBarUI::LayerChanged>(this);
  healId_ = layer.OnHeal.Add<&QEX_HealthBarUI::LayerChanged>(this);
  Show(true);
}

void QEX_HealthBarUI::Reinit() {
  QEX_HealthSystem* system = healthSystem.Get();
  // Another layer may have been added: a bar for index 2 keeps waiting when layer 1 arrives.
  if (!system || !system->ContainsIndex(healthLayerTargetIndex)) return;
  Init();
  system->OnLayerAdd.Remove(layerAddId_);
  layerAddId_ = 0;
}

void QEX_HealthBarUI::UpdateProgressBar() {
  QEX_HealthSystem* system = healthSystem.Get();
  engine::Image* bar = healthBar.Get();
  if (!system || !bar) return;
  const float share = engine::Mathf::Clamp01(system->GetHealthPercent(healthLayerTargetIndex));
  // With healVector (0.1, 0.9), half health fills 0.1 + 0.8 * 0.5 = 0.5.
  engine::Tweens::FillAmount(*bar, healVector.x + (healVector.y - healVector.x) * share, fillDuration).SetEase(fillEase);
}

void QEX_HealthBarUI::LayerChanged(int32_t, int32_t) { UpdateProgressBar(); }

void QEX_HealthBarUI::Show(bool shown) { gameObject.SetActive(shown); }

void QEX_HealthBarUI::Unbind() {
  QEX_HealthSystem* system = healthSystem.Get();
  if (system && boundLayer_ >= 0 && system->ContainsIndex(boundLayer_)) {
    HealthLayer& layer = system->GetHealthLayer(boundLayer_);
    layer.OnDamage.Remove(damageId_);
    layer.OnHeal.Remove(healId_);
  }
  boundLayer_ = -1;
}

void QEX_HealthBarUI::OnDestroy() {
  Unbind();
  if (QEX_HealthSystem* system = healthSystem.Get(); system && layerAddId_ != 0) system->OnLayerAdd.Remove(layerAddId_);
}
