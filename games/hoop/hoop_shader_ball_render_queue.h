#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

class Ball;
class BallPlayer;

// Draws a ball (and its aura) behind or in front of the hoop's front as it passes through.
class HoopShaderBallRenderQueue : public engine::MonoBehaviour {
 public:
  engine::MaterialRef mtl;
  engine::Ref<Ball> ball;
  engine::Ref<BallPlayer> ballPlayer;
  bool isTrigger = false;
  int32_t initialValue = 3000;
  int32_t targetValue = 3000;

  void ResetFromInitialValue();
  void ReInitShaderQueue() { SetAuraQueues(initialValue); }
  void TargetShaderQueue() { SetAuraQueues(targetValue); }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void SetAuraQueues(int32_t base);
};
