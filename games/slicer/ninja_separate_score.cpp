/*
 * Turns the score difference into bar widths each frame. The curve's value shifts the middle, the
 * player's part takes the resulting width and the ghost's part takes the rest of max.
 */
#include "games/slicer/ninja_separate_score.h"

#include "games/slicer/ninja_score_controller.h"

namespace {

void SetSize(engine::RectTransform* rect, float width, float height) {
  if (!rect) return;
  rect->sizeDelta = {width, height};
}

float Height(const engine::Ref<engine::RectTransform>& rect) { return rect ? rect->sizeDelta.y : 0; }

}  // namespace

void NinjaSeparateScore::Start() { middle = max * 0.5f; }

void NinjaSeparateScore::Update() {
  const NinjaScoreController* scores = NinjaScoreController::Instance();
  if (!scores) return;
  // Converted to float before the subtraction, which therefore cannot overflow an integer.
  const float d = acScore.Evaluate(static_cast<float>(scores->ghostScore) - static_cast<float>(scores->score));
  const float height = Height(rtGhostScore);
  SetSize(rtMiddleRef.Get(), middle - d, height);
  SetSize(rtMiddleThunder.Get(), middle - d, height);
  // With max 1285 the middle is 642.5; a shift of -100 gives the player 742.5 and the ghost 542.5.
  const float w = rtMiddleRef ? rtMiddleRef->sizeDelta.x : middle - d;
  SetSize(rtPlayerScore.Get(), w, Height(rtPlayerScore));
  SetSize(rtGhostScore.Get(), max - w, Height(rtGhostScore));
  // On a tie neither halo is resized and both keep their last width.
  if (scores->score > scores->ghostScore)
    SetSize(rtPlayerHalo.Get(), w, Height(rtPlayerHalo));
  else if (scores->ghostScore > scores->score)
    SetSize(rtGhostHalo.Get(), max - w, Height(rtGhostHalo));
}
