/*
 * Subscribes to the trigger in Init; an entry while enabled requests a rage and disables the boost
 * until it is enabled again.
 */
#include "games/maze_chase/wux_p_boost_collectable.h"

#include "games/maze_chase/wux_p_game_controller.h"

void WUX_P_BoostCollectable::Init() {
  if (WUX_P_Trigger* t = trigger.Get())
    entries_.Add(*t, t->OnTriggerEnter, [this](engine::Transform*) {
      if (!isEnabled) return;
      if (WUX_P_GameController* hub = WUX_P_GameController::Instance()) hub->EnalbleRage(duration);
      isEnabled = false;
    });
  isEnabled = true;
}
