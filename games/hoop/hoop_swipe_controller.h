/*
 * Keeps a swipe from press to release: positions in pixels, times on the runtime clock, and the
 * curves that turn its angle and length into launch values.
 */
#pragma once
#include "toolkit/mono_singleton.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/math/vector2.h"

class Ball;
class BallPlayer;

// Turns one press-and-release of the pointer into a throw of the player's ball.
class HoopSwipeController : public MonoSingleton<HoopSwipeController> {
 public:
  static constexpr float kMinSwipePixels = 100;

  engine::Vector2 startPos;
  engine::Vector2 endPos;
  float touchTimeStart = 0;
  float touchTimeFinish = 0;
  float timeInterval = 0;
  engine::Ref<Ball> ball;
  engine::Ref<BallPlayer> bPlayer;
  engine::AnimationCurve curveAngle;
  engine::AnimationCurve curveForce;
  engine::AnimationCurve curveSwipe;
  // True launches ball through curveAngle; false launches bPlayer through curveForce and
  // curveSwipe.
  bool isIa = false;

  void Update() override;
};
