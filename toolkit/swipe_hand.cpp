/*
 * Sweeps the hand's height from a time that runs from 0 to 1, keeping the x it started with.
 */
#include "toolkit/swipe_hand.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

void SwipeHand::Start() {
  const engine::Vector3 at = transform.Position();
  currentX = at.x;
  currentY = at.y;
  maxY = static_cast<float>(engine::Rt().screen.height / 3);
}

void SwipeHand::Update() {
  // Tested before the time advances, so a pass that overshoots 1 is still drawn once, clamped at
  // maxY.
  if (timeElapse >= 1) timeElapse = 0;
  currentY = minY + (maxY - minY) * engine::Mathf::Clamp01(timeElapse);
  timeElapse += engine::Rt().time.DeltaTime() * speed;
  transform.SetPosition({currentX, currentY, 0});
  if (image) image->SetAlpha(fadeCurve.Evaluate(timeElapse));
}
