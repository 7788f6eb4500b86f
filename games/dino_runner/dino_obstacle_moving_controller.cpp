/*
 * Runs a creature along a Bezier path once its start trigger is touched, and plays its damage look
 * when its death trigger is touched or the path ends. Init stores the mover's resting pose, which
 * Reuse puts back, so Init has to come first.
 */
#include "games/dino_runner/dino_obstacle_moving_controller.h"

#include <algorithm>

#include "engine/core/runtime.h"

void DINO_ObstacleMovingController::Init() {
  if (DINO_Trigger* t = startMovingTrigger.Get()) t->OnInteraction.Add<&DINO_ObstacleMovingController::StartTouched>(this);
  if (DINO_Trigger* t = deathTrigger.Get()) t->OnInteraction.Add<&DINO_ObstacleMovingController::DeathTouched>(this);
  if (engine::Transform* mover = moveTransform.Get()) {
    defaultLocalPosition = mover->LocalPosition();
    defaultLocalRotation = mover->LocalRotation();
  }
}

void DINO_ObstacleMovingController::Reuse() {
  isEnabled = true;
  if (engine::Transform* mover = moveTransform.Get()) {
    mover->SetLocalPosition(defaultLocalPosition);
    mover->SetLocalRotation(defaultLocalRotation);
  }
}

void DINO_ObstacleMovingController::OnEnable() {
  if (DINO_AnimatorController* anim = characterAnimator.Get()) anim->DoEnable();
}

void DINO_ObstacleMovingController::StartTouched(engine::Collider&) {
  if (isEnabled) run = StartCoroutine(StartPath());
}

void DINO_ObstacleMovingController::DeathTouched(engine::Collider&) {
  if (!isEnabled) return;
  if (DINO_AnimatorController* anim = characterAnimator.Get()) anim->Damage();
  // Keeps the end of StartPath from playing the damage look a second time, and leaves the creature
  // where it was hit.
  StopCoroutine(run);
}

engine::Routine DINO_ObstacleMovingController::StartPath() {
  // A lenght of 10 at speed 5 takes 2 seconds. A speed of 0 or less gives duration 0, so the
  // creature is put at the path's start and the loop ends once time advances.
  const float duration = speed > 0 ? lenght / speed : 0.0f;
  float t = 0;
  if (DINO_AnimatorController* anim = characterAnimator.Get()) anim->SetSpeedUp();
  while (t <= duration) {
    // Fetched again each frame, since either object may be gone after the routine has waited.
    engine::BezierPath* path = movePath.Get();
    engine::Transform* mover = moveTransform.Get();
    if (path && mover) {
      const float f = duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 0.0f;
      mover->SetPositionAndRotation(path->GetPointAtFraction(f), path->GetRotationAtFraction(f));
    }
    t += engine::Rt().time.DeltaTime();
    co_await engine::NextFrame();
  }
  if (DINO_AnimatorController* anim = characterAnimator.Get()) anim->Damage();
}
