#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

class SoccerBall;

// A ball lying still, out of the air and undecided, counts as a miss after a while.
class SoccerBallResetAfterSeconds : public engine::MonoBehaviour {
 public:
  float timeElapsed = 0;
  float maxTime = 3;
  engine::Ref<SoccerBall> mSoccerBall;

  void ResetResetAfterSeconds() { timeElapsed = 0; }

  void Start() override;
  void Update() override;
};
