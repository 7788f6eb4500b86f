/*
 * Slides the hand from minY to maxY and fades it along a curve, then starts over.
 */
#include "games/hoop/hoop_swipe_tuto.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

void HoopSwipeTuto::Start() {
  const auto p = transform.Position();
  currentX = p.x;
  currentY = p.y;
  maxY = static_cast<float>(engine::Rt().screen.height / 3);
}

void HoopSwipeTuto::Update() {
  // Progress runs from 0 to 1 and wraps here; speed sets how many passes fit in a second.
  if (timeElapse >= 1) timeElapse = 0;
  currentY = minY + (maxY - minY) * engine::Mathf::Clamp01(timeElapse);
  timeElapse += engine::Rt().time.DeltaTime() * speed;
  transform.SetPosition({currentX, currentY, 0});
  if (image) image->SetAlpha(fadeCurve.Evaluate(timeElapse));
}
