/*
 * Moves the hand from minY up to a third of the screen's height, then starts over; timeElapse is
 * the share of the slide done, advanced by speed.
 */
#include "games/soccer/soccer_swipe_tuto.h"

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"

void SoccerSwipeTuto::Start() {
  const engine::Vector3 at = transform.Position();
  currentX = at.x;
  currentY = at.y;
  maxY = static_cast<float>(engine::Rt().screen.height / 3);
}

void SoccerSwipeTuto::Update() {
  if (timeElapse >= 1) timeElapse = 0;
  currentY = minY + (maxY - minY) * engine::Mathf::Clamp01(timeElapse);
  timeElapse += engine::Rt().time.DeltaTime() * speed;
  transform.SetPosition({currentX, currentY, 0});
  if (image) image->SetAlpha(fadeCurve.Evaluate(timeElapse));
}
