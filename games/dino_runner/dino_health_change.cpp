/*
 * Adds an amount to the runner's health on the first touch after Init or Reuse. The health system
 * decides what the request does.
 */
#include "games/dino_runner/dino_health_change.h"

#include "engine/math/mathf.h"
#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"

void DINO_HealthChange::Init() {
  if (DINO_Trigger* t = trigger.Get()) t->OnInteraction.Add<&DINO_HealthChange::Touched>(this);
  isEnabled = true;
}

void DINO_HealthChange::Touched(engine::Collider&) {
  if (isEnabled)
    if (DINO_PlayerController* runner = DINO_SceeneController::Instance()->PlayerController())
      if (DINO_HealthSystem* health = runner->HealthSystem())
        health->SetCurrentHealth(engine::Mathf::AddSaturated(health->CurrentHealth(), amount));
  // The touch is used up even when the change was refused or no runner was found.
  isEnabled = false;
}
