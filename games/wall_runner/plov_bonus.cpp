/*
 * Routes touches of the trigger to the virtual TakeBonus, which derived pickups override.
 */
#include "games/wall_runner/plov_bonus.h"

#include "games/wall_runner/plov_trigger.h"

void Plov_Bonus::Init() {
  if (trigger) trigger->OnTriggered.Add<&Plov_Bonus::Touched>(this);
}
