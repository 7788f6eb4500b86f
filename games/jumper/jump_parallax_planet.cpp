/*
 * Starts the planet at a random time and direction, then runs that time up and down the curve to
 * get x.
 */
#include "games/jumper/jump_parallax_planet.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

void JumpParallaxPlanet::Start() {
  if (animCurve.Empty()) {
    engine::Debug::LogError("No Animation Curve");
    isActive = false;
    return;
  }
  engine::Random& random = engine::Rt().random;
  maxTime_ = animCurve.LastKeyTime();
  timeElasped = random.Range(0.0f, maxTime_);
  isReverse = random.Value() > 0.5f;
}

void JumpParallaxPlanet::Update() {
  const float step = engine::Rt().time.DeltaTime() * speed;
  timeElasped += isReverse ? -step : step;
  pos = transform.Position();
  pos.x = animCurve.Evaluate(timeElasped);
  transform.SetPosition(pos);
  // Pins the time at either end, so an overshoot is dropped: on a 10 second curve, 10.1 turns back
  // from 10.
  if (!isReverse && timeElasped >= maxTime_) {
    isReverse = true;
    timeElasped = maxTime_;
  } else if (isReverse && timeElasped <= 0) {
    isReverse = false;
    timeElasped = 0;
  }
}
