#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "engine/math/vector2.h"
#include "toolkit/mono_singleton.h"

class SoccerBall;

// One swipe is one kick: the swipe's early part sets the aim, its length the power, and the bend between its
// early and late parts the curl.
class SoccerSwipeController : public MonoSingleton<SoccerSwipeController> {
 public:
  engine::Ref<SoccerBall> bPlayer;
  // From the swipe's length in pixels to the kick's force.
  engine::AnimationCurve curveForce;
  // From the aim angle in degrees to the ball's turn.
  engine::AnimationCurve curveSwipe;
  // The sampled path, and its last sample.
  std::vector<engine::Vector2> swipePos;
  engine::Vector2 lastSwipe;
  engine::AnimationCurve curveAngle;
  bool isIa = false;
  float myAngle = 0;
  float myFindAngle = 0;
  float intervalDuringClick = 0.03f;
  float timeElapse = 0;

  // The kick of the swipe that just ended, from the time since the press and where the pointer is now.
  void CalculateRotation();
  // The same with both given: the rules of a kick. Returns whether the ball was kicked.
  bool CalculateRotation(float timeSincePress, engine::Vector2 releasePoint);
  // The bend of the swipe's late part from LaunchAngle, in degrees: positive when the late part turns left.
  float DifferenceAngle(engine::Vector2 LaunchAngle) const;
  engine::Vector2 StartPos() const { return startPos_; }
  void SetStartPos(engine::Vector2 p) { startPos_ = p; }

  void Awake() override;
  void Update() override;

 private:
  engine::Vector2 startPos_;
  engine::Vector2 endPos_;
  [[maybe_unused]] engine::Vector2 currentStartPos_;
  float touchTimeStart_ = 0;
  float touchTimeFinish_ = 0;
  float timeInterval_ = 0;
};
