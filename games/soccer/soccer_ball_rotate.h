#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"

class SoccerBall;

// The kick's curl: a constant sideways force while the ball flies, from the bend of the swipe.
class SoccerBallRotate : public engine::MonoBehaviour {
 public:
  engine::Ref<SoccerBall> mSoccerBall;
  // From the bend angle (degrees) to the curl force.
  engine::AnimationCurve aCurve;
  float forceToAdd = 0.05f;
  float angleToRotate = 0;

  // Odd in the bend: a bend the other way curls the other way as much.
  void SetForceFromLaunch(float forceRotate);

  void FixedUpdate() override;
};
