#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/trail_renderer.h"

// The trail behind the player after a strong bounce: it emits for maxTime seconds once started.
class JumpTrailEmitJump : public engine::MonoBehaviour {
 public:
  float timeElapsed = 0;
  float maxTime = 0.5f;
  bool isEmit = false;
  engine::Ref<engine::TrailRenderer> trail;

  void setEmit();
  void Update() override;
};
