/*
 * Keeps a slide going while the player is inside the trigger: entry cancels the timed slide end
 * and sets the flag that makes Jump return early, and exit ends the slide at once and clears the
 * flag.
 */
#include "games/ape_runner/ape_platform_end_slide_trigger.h"

#include "engine/physics3d/collider.h"
#include "games/ape_runner/ape_constants.h"
#include "games/ape_runner/ape_player_controller.h"

namespace Vinebrook {

void ApePlatformEndSlideTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag(ObjectTags::Player)) return;
  if (ApePlayerController* ape = ApePlayerController::Of(other)) {
    ape->KillEndSlideRoutine();
    ape->SetIsUndesruptedSlide(true);
  }
}

void ApePlatformEndSlideTrigger::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag(ObjectTags::Player)) return;
  if (ApePlayerController* ape = ApePlayerController::Of(other)) {
    ape->StopSliding();
    ape->SetIsUndesruptedSlide(false);
  }
}

}  // namespace Vinebrook
