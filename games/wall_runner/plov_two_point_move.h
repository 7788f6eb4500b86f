#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/curve/animation_curve.h"
#include "engine/tween/sequence.h"

struct TwoPoint {
  engine::Ref<engine::Transform> firstPoint;
  engine::Ref<engine::Transform> secondPoint;
};

struct MoveParam {
  // Seconds of one leg.
  float moveDuration = 1;
  // Seconds before the move starts.
  float delayToGo = 0;
};

// Moves an object from a first point to a second (and, repeating, back and forth until stopped). Points are the
// moved object's siblings: their local positions are where it goes. A leg made at time scale s lasts
// moveDuration * s / 1.6 scaled seconds, the same real time whatever the scale.
class Plov_TwoPointMove {
 public:
  static constexpr float TIME_DELAY = 1.6f;
  engine::Ref<engine::Transform> moveObj;
  engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  TwoPoint points;
  MoveParam param;
  bool repeatMove = false;
  bool isEnableBeforeDelay = false;
  engine::Sequence sequence;

  virtual ~Plov_TwoPointMove() = default;
  virtual void MoveTarget();
  virtual void StopMove();
  virtual void StartMove();
  virtual void SetPointsForMove(TwoPoint newPoints) { points = std::move(newPoints); }

 protected:
  // The timed action that starts the move, run on the hub.
  void MoveAfter(float delay);
  static float TimeScale();
};
