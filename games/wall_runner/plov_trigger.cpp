/*
 * Raises OnTriggered when the entering collider's object is on a layer that interactionLayer
 * includes.
 */
#include "games/wall_runner/plov_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider_2d.h"
#include "toolkit/extensions.h"

void Plov_Trigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (Core::Extensions::Includes(interactionLayer, other.gameObject.layer)) OnTriggered.Invoke();
}
