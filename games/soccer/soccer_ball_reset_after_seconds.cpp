/*
 * Times a kicked ball while it is out of the air, then sets isWaiting so that SoccerBall::Update
 * ends the kick as a miss.
 */
#include "games/soccer/soccer_ball_reset_after_seconds.h"

#include "engine/core/runtime.h"
#include "games/soccer/soccer_ball.h"

void SoccerBallResetAfterSeconds::Start() { mSoccerBall = GetComponent<SoccerBall>(); }

void SoccerBallResetAfterSeconds::Update() {
  SoccerBall* ball = mSoccerBall.Get();
  if (!ball || ball->isInAir || ball->bTargetReady) return;
  timeElapsed += engine::Rt().time.DeltaTime();
  if (timeElapsed < maxTime) return;
  timeElapsed = 0;
  ball->isWaiting = true;
}
