/*
 * Moves an object between two points with tweens. StartMove ends the running sequence, puts the
 * object at the first point and schedules MoveTarget, which shows it and builds the new sequence.
 */
#include "games/wall_runner/plov_two_point_move.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "games/wall_runner/plov_game_controller.h"
#include "toolkit/coroutine_template.h"

float Plov_TwoPointMove::TimeScale() { return engine::Rt().time.TimeScale(); }

void Plov_TwoPointMove::MoveAfter(float delay) {
  const float scale = TimeScale();
  // At time scale 2 a delay of 1 becomes 0.5; at scale 0 the delay is used as it is, to avoid
  // dividing by zero.
  CoroutineTemplate::WaitAndDoCoroutine(*Plov_GameController::Instance(), scale > 0 ? delay / scale : delay,
                                        [this] { MoveTarget(); });
}

void Plov_TwoPointMove::StartMove() {
  sequence.Kill();
  engine::Transform* obj = moveObj.Get();
  if (!obj) return;
  // The object waits out the delay hidden unless isEnableBeforeDelay is set; MoveTarget shows it
  // either way.
  obj->gameObject.SetActive(false);
  if (isEnableBeforeDelay) obj->gameObject.SetActive(true);
  if (points.firstPoint) obj->SetPosition(points.firstPoint->Position());
  MoveAfter(param.delayToGo);
}

void Plov_TwoPointMove::MoveTarget() {
  engine::Transform* obj = moveObj.Get();
  if (!obj) return;
  obj->gameObject.SetActive(true);
  if (!points.secondPoint) return;
  // With moveDuration 1, a time scale of 0.8 gives this leg 0.8 / 1.6 = 0.5 seconds.
  sequence = engine::Tweens::NewSequence().Append(
      engine::Tweens::LocalMove(*obj, points.secondPoint->LocalPosition(), param.moveDuration * (TimeScale() / TIME_DELAY))
          .SetEase(moveCurve));
  if (repeatMove && points.firstPoint) {
    sequence.Append(engine::Tweens::LocalMove(*obj, points.firstPoint->LocalPosition(), param.moveDuration).SetEase(moveCurve))
        .SetLoops(-1);
  }
  sequence.SetTarget(*obj);
}

void Plov_TwoPointMove::StopMove() {
  sequence.Kill();
  if (engine::Transform* obj = moveObj.Get()) engine::Tweens::Kill(*obj);
}
