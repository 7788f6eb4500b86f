/*
 * Fades each prompt towards a given alpha, first killing that prompt's running fade so that a hide
 * called during a show replaces it instead of competing for the same alpha.
 */
#include "games/dino_runner/dino_tutorial_ui.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"

void DINO_TutorialUI::FadeTouch(float to) {
  touchTween.Kill();
  imageTween.Kill();
  if (engine::CanvasGroup* group = tochToStartCG.Get())
    touchTween = engine::Tweens::Fade(*group, to, fadeDuraiton).SetEase(fadeCurve);
  if (engine::Image* image = AboutImage.Get())
    imageTween = engine::Tweens::Fade(*image, to, fadeDuraiton).SetEase(fadeCurve);
}

void DINO_TutorialUI::FadeSwipe(float to) {
  swipeTween.Kill();
  if (engine::CanvasGroup* group = swipeToMoveCG.Get())
    swipeTween = engine::Tweens::Fade(*group, to, fadeDuraiton).SetEase(fadeCurve);
}
