/*
 * Moves the runner toward one of the scene's target points and turns its pivot to match.
 * SetTargetPoitnIntex picks the point, and DoUpdate looks it up and reads its position again each
 * frame, so a moving point is followed. The list must be filled before an index is set, because
 * the index is clamped to the list's size at that moment.
 */
#include "games/dino_runner/dino_player_movement_controller.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_steering.h"
#include "games/dino_runner/dino_target_point_controller.h"

namespace {
const std::vector<engine::Ref<DINO_TargetPointMoveController>>* Points() {
  DINO_TargetPointController* points = DINO_SceeneController::Instance()->TargetPointController();
  return points ? &points->TargetPoints() : nullptr;
}
}  // namespace

engine::Transform* DINO_PlayerMovementController::CurrentTargetPoint() const {
  const auto* points = Points();
  if (!points || currentTargetPointIndex < 0 || currentTargetPointIndex >= static_cast<int>(points->size()))
    return nullptr;
  DINO_TargetPointMoveController* point = (*points)[static_cast<size_t>(currentTargetPointIndex)].Get();
  return point ? &point->transform : nullptr;
}

void DINO_PlayerMovementController::SetTargetPoitnIntex(int i) {
  const auto* points = Points();
  const int count = points ? static_cast<int>(points->size()) : 0;
  // With three points, 5 becomes 2 and -1 becomes 0. An empty list gives 0, for which
  // CurrentTargetPoint still returns null.
  currentTargetPointIndex = std::clamp(i, 0, std::max(count - 1, 0));
}

void DINO_PlayerMovementController::DoUpdate() {
  engine::Transform* target = CurrentTargetPoint();
  engine::Transform* pivot = localRotationPoint.Get();
  if (!target || !pivot) return;
  const float dt = engine::Rt().time.DeltaTime();
  const engine::Vector3 goal = target->Position();
  engine::Vector3 p = transform.Position();
  // The pivot's axes are those the previous update left, since the pivot turns only at the end.
  p += dino_steering::AxisPursuit(goal - p, *pivot, lerpSpeed, dt);
  transform.SetPosition(p);
  // Close to the point, the direction toward it swings with the smallest offset, so the point's
  // own rotation is taken instead.
  if (engine::Vector3::Distance(p, goal) < minDitanceToTargetRotation)
    targetRotation = target->Rotation();
  else
    dino_steering::TryLookRotation(goal - p, targetRotation);  // on the point itself the wanted turn is kept
  // At rotationLerp 5 and a frame of 0.02 seconds, the pivot covers a tenth of the remaining turn.
  pivot->SetRotation(engine::Quaternion::Lerp(pivot->Rotation(), targetRotation, dt * rotationLerp));
}
