/*
 * Fades between the tutorial's two images, starting from the state Init sets: the first visible,
 * the second transparent.
 */
#include "games/whack/pyx_tutorial_ui.h"

#include "engine/tween/ui_tweens.h"

void PYX_TutorialUI::Init() {
  if (engine::CanvasGroup* group = tutoImage.Get()) group->alpha = 1;
  if (engine::Image* image = ChoseYourCoinImage.Get()) image->SetAlpha(0);
}

void PYX_TutorialUI::ShowChooseYourCoinTuto() {
  if (engine::CanvasGroup* group = tutoImage.Get())
    engine::Tweens::Fade(*group, 0, fadeDur).SetEase(engine::Ease::InOutCubic);
  // The delay equals the first fade: at 0.5 s each, this image starts when the other is gone and
  // is full at 1 s.
  if (engine::Image* image = ChoseYourCoinImage.Get())
    engine::Tweens::Fade(*image, 1, fadeDur).SetEase(engine::Ease::InOutCubic).SetDelay(fadeDur);
}

void PYX_TutorialUI::HideChooseYourCoinTuto() {
  if (engine::Image* image = ChoseYourCoinImage.Get())
    engine::Tweens::Fade(*image, 0, fadeDur).SetEase(engine::Ease::InOutCubic);
}
