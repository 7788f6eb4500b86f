/*
 * Listens for the obstacle's interaction event, counts down timeToHideFracturedParts seconds, then
 * deactivates the pieces that the IFractured component lists.
 */
#include "games/ape_runner/ape_obstacle_hide_fractured_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace Vinebrook {

void ApeObstacleHideFracturedParts::Start() {
  fractured = GetComponent<IFractured>();
  if (!interactibleTrigger) interactibleTrigger = GetComponent<InteractibleTrigger>();
  if (InteractibleTrigger* trigger = interactibleTrigger.Get())
    trigger->OnInteracted.Add<&ApeObstacleHideFracturedParts::OnBroken>(this);
}

void ApeObstacleHideFracturedParts::Update() {
  // The pieces are touched only in a frame where Tick returns true; a piece that no longer exists
  // is skipped.
  if (!hide.Tick(engine::Rt().time.DeltaTime())) return;
  if (IFractured* pieces = fractured.Get())
    for (const auto& piece : pieces->FracturedObjects())
      if (engine::Transform* t = piece.Get()) t->gameObject.SetActive(false);
}

}  // namespace Vinebrook
