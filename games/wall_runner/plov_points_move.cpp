/*
 * Places an object on its first point, allows for the start delay and then runs it through the
 * other points as one tween sequence. StartMove kills the earlier sequence first, so a restart
 * does not leave two driving the object.
 */
#include "games/wall_runner/plov_points_move.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

void Plov_PointsMove::StartMove() {
  sequence.Kill();
  engine::Transform* obj = moveObj.Get();
  if (!obj) return;
  obj->gameObject.SetActive(false);
  if (isEnableBeforeDelay) obj->gameObject.SetActive(true);
  if (!movePoints.empty() && movePoints[0]) obj->SetPosition(movePoints[0]->Position());
  MoveAfter(moveParams.empty() ? 0 : moveParams[0].delayToGo);
}

void Plov_PointsMove::MoveTarget() {
  engine::Transform* obj = moveObj.Get();
  if (!obj) return;
  obj->gameObject.SetActive(true);
  if (!movePoints.empty() && movePoints[0]) obj->SetPosition(movePoints[0]->Position());
  sequence = engine::Tweens::NewSequence();
  // At TimeScale() 3.2 the factor is 3.2 / 1.6 = 2, so a leg of 0.5 gets a duration of 1.
  const float scale = TimeScale() / TIME_DELAY;
  for (size_t i = 1; i < movePoints.size(); ++i) {
    // Skipping keeps the index, so later points still use their own moveDuration; a point without
    // an entry gets 0.
    if (!movePoints[i]) continue;
    const float seconds = i < moveParams.size() ? moveParams[i].moveDuration : 0;
    sequence.Append(
        engine::Tweens::LocalMove(*obj, movePoints[i]->LocalPosition(), seconds * scale).SetEase(engine::Ease::Linear));
  }
  sequence.SetEase(engine::Ease::Linear).SetTarget(*obj);
}

void Plov_PointsMove::StopMove() {
  sequence.Kill();
  if (engine::Transform* obj = moveObj.Get()) engine::Tweens::Kill(*obj);
}
