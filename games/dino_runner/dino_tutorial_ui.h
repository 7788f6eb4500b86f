/*
 * Offers a show and a hide for each prompt, all built on two fades that share one duration and
 * curve. The prompts are independent, so one can fade out while the other fades in.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

// The two intro prompts: touch to start, then swipe to move.
class DINO_TutorialUI : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::CanvasGroup> tochToStartCG;
  engine::Ref<engine::CanvasGroup> swipeToMoveCG;
  float fadeDuraiton = 0.3f;
  engine::Ease fadeCurve = engine::Ease::OutQuad;
  // Faded with the touch prompt.
  engine::Ref<engine::Image> AboutImage;

  void ShowTouchToStart() { FadeTouch(1); }
  void HideTouchToStart() { FadeTouch(0); }
  void ShowSwipeToMove() { FadeSwipe(1); }
  void HideSwipeToMove() { FadeSwipe(0); }

 private:
  void FadeTouch(float to);
  void FadeSwipe(float to);
  // Kept so that a new fade can stop the one in progress. The touch prompt needs two, as its group
  // and AboutImage fade separately.
  engine::Tween touchTween;
  engine::Tween imageTween;
  engine::Tween swipeTween;
};
