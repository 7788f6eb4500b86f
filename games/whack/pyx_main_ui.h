#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/whack/pyx_in_game_ui.h"
#include "games/whack/pyx_tutorial_ui.h"

// The screen's two parts: the tutorial images and the in-game display.
class PYX_MainUI : public engine::MonoBehaviour {
 public:
  engine::Ref<PYX_TutorialUI> tutorialUI;
  engine::Ref<PYX_InGameUI> inGameUI;

  PYX_TutorialUI* TutorialUI() const { return tutorialUI.Get(); }
  PYX_InGameUI* InGameUI() const { return inGameUI.Get(); }

  void Init();
};
