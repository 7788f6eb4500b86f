/*
 * Moves a hint up and down between two heights while two labels fade against each other. Update
 * passes the frame time to Step, where timeElapse runs from 0 to 1 over one stroke and dir flips
 * at its end.
 */
#include "games/ape_runner/ape_tutorial_swipe_ui.h"

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"

namespace Vinebrook {

void ApeTutorialSwipeUI::Update() { Step(engine::Rt().time.DeltaTime()); }

void ApeTutorialSwipeUI::Step(float dt) {
  if (timeElapse >= 1) {
    timeElapse = 0;
    dir = -dir;
  }
  const float p = engine::Mathf::Clamp01(timeElapse);
  // With minY 0, maxY 100 and p 0.25, a stroke with dir 1 is at 25 and the return stroke at 75. At
  // 75, u is 0.75, so the jump label reads the curve at 0.75 and the slide label at 0.25.
  currentY = dir == 1 ? minY + (maxY - minY) * p : maxY + (minY - maxY) * p;
  const bool ends = minY == maxY;
  const float u = ends ? 0.0f : engine::Mathf::Clamp01((currentY - minY) / (maxY - minY));
  // With both ends at one height, both labels read the curve at 0.
  if (engine::Text* jump = jumpText.Get()) jump->SetAlpha(visibilitieCurve.Evaluate(u));
  if (engine::Text* slide = slideText.Get()) slide->SetAlpha(visibilitieCurve.Evaluate(ends ? 0.0f : 1 - u));
  timeElapse += dt * speed;
  transform.SetPosition({currentX, currentY, 0});
  if (engine::Image* hand = image.Get()) hand->SetAlpha(fadeCurve.Evaluate(timeElapse));
}

}  // namespace Vinebrook
