/*
 * Subscribes to the trigger at start but looks the hero up only on entry, so the hero need not
 * exist when this mouth starts.
 */
#include "games/maze_chase/wux_p_teleport.h"

#include "games/maze_chase/wux_p_game_controller.h"
#include "games/maze_chase/wux_p_player_controller.h"

void WUX_P_Teleport::Start() {
  WUX_P_Trigger* trigger = interactionTrigger.Get();
  if (!trigger) return;
  entries_.Add(*trigger, trigger->OnTriggerEnter, [this](engine::Transform*) {
    WUX_P_GameController* hub = WUX_P_GameController::Instance();
    if (WUX_P_PlayerController* hero = hub ? hub->PlayerController() : nullptr) hero->Teleport(left);
  });
}
