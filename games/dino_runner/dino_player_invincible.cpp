/*
 * Grants invincibility when the pickup's trigger is touched, adding the power's seconds if there
 * is a power controller. With a duration of 3 and 2 extra seconds the runner gets 5. UsedPower may
 * be called on any touch, as it returns at once when no power was granted.
 */
#include "games/dino_runner/dino_player_invincible.h"

#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_power_up_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"

void DINO_PlayerInvincible::Init() {
  if (DINO_Trigger* t = interactionTrigger.Get()) t->OnInteraction.Add<&DINO_PlayerInvincible::Touched>(this);
}

void DINO_PlayerInvincible::Touched(engine::Collider&) {
  DINO_SceeneController* hub = DINO_SceeneController::Instance();
  DINO_PowerUpController* power = hub->PowerUpController();
  const float extra = power ? power->AditionalInvTime : 0.0f;
  if (DINO_PlayerController* runner = hub->PlayerController()) runner->SetInvincible(duration + extra, true, true);
  if (power) power->UsedPower();
}
