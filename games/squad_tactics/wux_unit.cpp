/*
 * Copies a kind's values onto the unit and turns its picture to face a step.
 */
#include "games/squad_tactics/wux_unit.h"

#include "engine/core/game_object.h"

void WUX_Unit::Init(const WUX_UnitStats& stats) {
  health = stats.health;
  minMaxAttackRange = stats.minMaxAttackRange;
  moveRange = stats.moveRange;
  // A unit without a view or animator still gets its values.
  if (WUX_UnitAnimatorController* view = animatorController.Get())
    if (engine::Animator* animator = view->unitAnimator.Get()) animator->SetController(stats.inGameAnimator);
}

void WUX_Unit::SetupTargetLookout(engine::Vector3 viewDirection) {
  engine::Transform& look = animatorController->unitAnimator->transform;
  // A vertical step has x 0, so it mirrors too.
  look.SetLocalScale({viewDirection.x > 0 ? 1.0f : -1.0f, 1, 1});
}
