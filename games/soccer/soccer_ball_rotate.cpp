/*
 * Maps the swipe's bend through the curve, keeping its sign, then pushes the flying ball along
 * world X each physics step: a positive force goes towards negative X.
 */
#include "games/soccer/soccer_ball_rotate.h"

#include "engine/physics3d/rigidbody.h"
#include "games/soccer/soccer_ball.h"

void SoccerBallRotate::SetForceFromLaunch(float forceRotate) {
  forceToAdd = forceRotate >= 0 ? aCurve.Evaluate(forceRotate) : -aCurve.Evaluate(-forceRotate);
}

void SoccerBallRotate::FixedUpdate() {
  SoccerBall* ball = mSoccerBall.Get();
  if (!ball || !ball->isInAir || !ball->rb) return;
  ball->rb->AddForce(engine::Vector3(-1, 0, 0) * forceToAdd, engine::ForceMode::Force);
}
