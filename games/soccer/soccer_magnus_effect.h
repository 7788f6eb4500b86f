#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/rigidbody.h"

class SoccerBall;

// The spinning ball's bend in the air: (spin x velocity) x air density x the ball's volume.
class SoccerMagnusEffect : public engine::MonoBehaviour {
 public:
  float radius = 0.5f;
  float airDensity = 0.1f;
  engine::Ref<SoccerBall> mSoccerBall;

  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::Rigidbody> body_;
};
