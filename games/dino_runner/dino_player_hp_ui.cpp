/*
 * Shows the runner's health as a row of icons and redraws them on health events. The starting
 * value comes in as an argument because the player has already set its health by the time this
 * panel subscribes.
 */
#include "games/dino_runner/dino_player_hp_ui.h"

#include "games/dino_runner/dino_health_system.h"
#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"

void DINO_PlayerHPUI::Init(int startHP) {
  if (DINO_PlayerController* player = DINO_SceeneController::Instance()->PlayerController())
    if (DINO_HealthSystem* health = player->HealthSystem()) {
      health->OnHealthChanged.Add<&DINO_PlayerHPUI::HealthChanged>(this);
      health->OnZeroHealth.Add<&DINO_PlayerHPUI::ZeroHealth>(this);
    }
  Show(startHP);
}

void DINO_PlayerHPUI::Show(int n) {
  // With three icons, n = 2 hides only icon 2; n of 0 or less hides them all.
  for (size_t i = 0; i < HPEn.size(); ++i)
    if (engine::Transform* icon = HPEn[i].Get()) icon->gameObject.SetActive(static_cast<int>(i) < n);
}
