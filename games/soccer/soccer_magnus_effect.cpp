/*
 * While the ball is in the air, each physics step pushes it at right angles to both spin and
 * velocity; without spin there is no push.
 */
#include "games/soccer/soccer_magnus_effect.h"

#include "games/soccer/soccer_ball.h"

void SoccerMagnusEffect::Awake() { body_ = GetComponent<engine::Rigidbody>(); }

void SoccerMagnusEffect::FixedUpdate() {
  SoccerBall* ball = mSoccerBall.Get();
  engine::Rigidbody* body = body_.Get();
  if (!ball || !ball->isInAir || !body) return;
  const engine::Vector3 lift = engine::Vector3::Cross(body->AngularVelocity(), body->Velocity());
  // At radius 0.5 and density 0.1 the factor is about 0.052.
  body->AddForce(lift * (airDensity * 4.1887903f * radius * radius * radius), engine::ForceMode::Force);
}
