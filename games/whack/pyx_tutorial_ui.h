#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

// The tutorial's two images: the first one shown at the start, and the one that asks for a character.
class PYX_TutorialUI : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Image> ChoseYourCoinImage;
  engine::Ref<engine::CanvasGroup> tutoImage;
  float fadeDur = 0.5f;

  void Init();
  // The tutorial image fades out, then the choice image fades in.
  void ShowChooseYourCoinTuto();
  void HideChooseYourCoinTuto();
};
