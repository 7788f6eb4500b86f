/*
 * Mirrors the current boss's health as a row of icons on a sliding panel. Init subscribes to all
 * bosses up front, and the shown reference filters their events down to the one that spawned last.
 */
#include "games/dino_runner/dino_boss_hp_ui.h"

#include "engine/tween/tweens.h"
#include "games/dino_runner/dino_boss_controller.h"
#include "games/dino_runner/dino_boss_manager.h"
#include "games/dino_runner/dino_health_system.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "toolkit/coroutine_template.h"

void DINO_BossHPUI::Init() {
  if (DINO_BossManager* bosses = DINO_SceeneController::Instance()->BossManager()) {
    bosses->OnBossSpawn.Add<&DINO_BossHPUI::BossSpawned>(this);
    for (auto& b : bosses->bosses)
      if (DINO_HealthSystem* health = b ? b->HealthSystem() : nullptr) {
        health->OnHealthChanged.Add<&DINO_BossHPUI::BossHealthChanged>(this);
        health->OnZeroHealth.Add<&DINO_BossHPUI::BossDefeated>(this);
      }
  }
  if (engine::Transform* c = contentUI.Get())
    if (engine::Transform* hidden = noBossPosition.Get()) c->SetLocalPosition(hidden->LocalPosition());
}

void DINO_BossHPUI::SlideTo(engine::Vector3 local) {
  // Tagging the tween with this component is what lets OnDestroy cancel it.
  if (engine::Transform* c = contentUI.Get())
    engine::Tweens::LocalMove(*c, local, moveDuraion).SetEase(moveCurve).SetTarget(*this);
}

void DINO_BossHPUI::ShowIcons(int n) {
  // With three icons and n = 2, icons 0 and 1 stay on and icon 2 goes off; zero or less hides the
  // whole row.
  for (size_t i = 0; i < HPEn.size(); ++i)
    if (engine::Transform* icon = HPEn[i].Get()) icon->gameObject.SetActive(static_cast<int>(i) < n);
}

void DINO_BossHPUI::BossSpawned() {
  SlideTo(engine::Vector3::zero());
  ShowIcons(static_cast<int>(HPEn.size()));
  // The manager sets its current boss before raising the spawn event, so the lookup finds the new
  // one.
  DINO_BossManager* bosses = DINO_SceeneController::Instance()->BossManager();
  DINO_BossController* boss = bosses ? bosses->CurrentBoss() : nullptr;
  shown = boss ? boss->HealthSystem() : nullptr;
}

void DINO_BossHPUI::BossHealthChanged(DINO_HealthSystem* health, int requested) {
  // Draws the requested value carried by the event instead of reading the health system back.
  if (health == shown.Get()) ShowIcons(requested);
}

void DINO_BossHPUI::BossDefeated(DINO_HealthSystem* health) {
  if (health != shown.Get()) return;
  // Cleared first, so later health events from this boss no longer touch the icons.
  shown = nullptr;
  ShowIcons(0);
  slideOutRoutine = CoroutineTemplate::WaitAndDoCoroutine(*this, waitBeforeDisable, [this] {
    if (engine::Transform* hidden = noBossPosition.Get()) SlideTo(hidden->LocalPosition());
  });
}

void DINO_BossHPUI::OnDestroy() { engine::Tweens::Kill(*this); }
