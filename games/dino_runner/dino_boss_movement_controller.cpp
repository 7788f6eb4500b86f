/*
 * Steers a boss after the shared target point, turning a separate pivot while the root transform
 * moves. DoUpdate does this gradually each frame, and JumpToTarget places the boss there at once.
 */
#include "games/dino_runner/dino_boss_movement_controller.h"

#include "engine/core/runtime.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_steering.h"
#include "games/dino_runner/dino_target_point_controller.h"

engine::Transform* DINO_BossMovementController::CurrentTargetPoint() const {
  DINO_TargetPointController* points = DINO_SceeneController::Instance()->TargetPointController();
  DINO_NonControllableTargetMovePoint* point = points ? points->BossMovePoint() : nullptr;
  return point ? &point->transform : nullptr;
}

void DINO_BossMovementController::DoUpdate() {
  engine::Transform* target = CurrentTargetPoint();
  engine::Transform* pivot = localRotationPoint.Get();
  if (!target || !pivot) return;
  const float dt = engine::Rt().time.DeltaTime();
  const engine::Vector3 p = transform.Position();
  const engine::Vector3 gap = target->Position() - p;
  // Starts as the present rotation, so the value is defined even if no look direction is found.
  engine::Quaternion wanted = pivot->Rotation();
  // On the point itself the boss keeps facing as it does.
  if (autoRotation && dino_steering::TryLookRotation(gap, wanted))
    pivot->SetRotation(engine::Quaternion::Lerp(pivot->Rotation(), wanted, dt * rotationLerp));
  // The pivot is passed after its turn, so the step uses this frame's facing.
  transform.SetPosition(p + dino_steering::AxisPursuit(gap, *pivot, lerpSpeed, dt));
}

void DINO_BossMovementController::JumpToTarget() {
  // Only the position is taken over; the pivot keeps its rotation.
  if (engine::Transform* target = CurrentTargetPoint()) transform.SetPosition(target->Position());
}
