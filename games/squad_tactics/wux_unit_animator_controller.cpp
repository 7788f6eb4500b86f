/*
 * Passes the given controller on to the unit's animator, which must be set.
 */
#include "games/squad_tactics/wux_unit_animator_controller.h"

void WUX_UnitAnimatorController::Init(engine::AnimatorControllerPtr inGameAnimator) {
  unitAnimator->SetController(std::move(inGameAnimator));
}
