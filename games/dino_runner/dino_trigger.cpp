/*
 * Reports an entering collider only when interactionLayer includes its layer.
 */
#include "games/dino_runner/dino_trigger.h"

#include "toolkit/extensions.h"

void DINO_Trigger::OnTriggerEnter(engine::Collider& other) {
  if (Core::Extensions::Includes(interactionLayer, other.gameObject.layer)) OnInteraction.Invoke(other);
}
