/*
 * Dips the platform while isJumped is set, then eases it back to the height stored in Start.
 */
#include "games/jumper/jump_platform_jumped_animation.h"

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"

namespace {
// Close enough to the rest height to snap to it.
constexpr float kSnap = 0.05f;
}  // namespace

void JumpPlatformJumpedAnimation::Start() { oldPos = transform.Position(); }

void JumpPlatformJumpedAnimation::Update() {
  const float dt = engine::Rt().time.DeltaTime();
  if (isJumped) {
    timeElasped += dt;
    engine::Vector3 at = transform.Position();
    // The curve gives a change per frame, not an offset: -0.1 over 12 frames lowers the platform
    // 1.2.
    at.y += animCurve.Evaluate(timeElasped);
    transform.SetPosition(at);
    if (timeElasped >= maxTime) {
      timeElasped = 0;
      isJumped = false;
      repositioning_ = true;
    }
    return;
  }
  if (!repositioning_) return;
  engine::Vector3 at = transform.Position();
  at.y = engine::Mathf::Lerp(at.y, oldPos.y, engine::Mathf::Clamp01(dt * speed));
  // Easing only approaches the rest height, so the snap ends it and keeps repeated dips from
  // drifting.
  if (at.y >= oldPos.y - kSnap) {
    at.y = oldPos.y;
    repositioning_ = false;
  }
  transform.SetPosition(at);
}
