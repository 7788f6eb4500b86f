#pragma once
#include "engine/math/quaternion.h"
#include "games/soccer/defenseur.h"

// The keeper: stands somewhere on its line or, from kick 10 on, may walk it from side to side.
class SoccerGoal : public Defenseur {
 public:
  float minX = -1;
  float maxX = 0.5f;
  float currentX = 0;
  bool goingRight = false;
  engine::Quaternion refQuat;

  // A new spot's keeper: standing (always before kick 10, else half the time) at a random place, or walking at
  // a speed that grows with the kick count; upright again.
  void ShufflePosSpeedMove();

  void Start() override;
  void Update() override;

 private:
  float speed_ = 1;
};
