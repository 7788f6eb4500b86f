/*
 * Turns an entry into the zone's trigger into a rage request followed by a damage report, and does
 * nothing without a game controller.
 */
#include "games/maze_chase/wux_p_death.h"

#include "games/maze_chase/wux_p_game_controller.h"

void WUX_P_Death::Start() {
  if (WUX_P_Trigger* trigger = interactionTrigger.Get())
    entries_.Add(*trigger, trigger->OnTriggerEnter, [this](engine::Transform*) { OnEntered(); });
}

void WUX_P_Death::OnEntered() {
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  if (!hub) return;
  hub->EnalbleRage(WUX_P_GameController::kDeathRageSeconds);
  hub->OnPlayerDamage();
}
