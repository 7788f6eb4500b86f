/*
 * Holds the two screens of the maze and starts them together, the HUD before the tutorial's
 * particles.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/maze_chase/wux_p_game_ui.h"
#include "games/maze_chase/wux_p_tutorial_ui.h"

// The maze's screens: the match HUD and the tutorial overlay.
class WUX_P_MenuUI : public engine::MonoBehaviour {
 public:
  engine::Ref<WUX_P_GameUI> gameUI;
  engine::Ref<WUX_P_TutorialUI> tutorialUI;

  WUX_P_GameUI* GameUI() const { return gameUI.Get(); }
  WUX_P_TutorialUI* TutorialUI() const { return tutorialUI.Get(); }

  // Both references must be set before this call; the getters, in contrast, simply pass on
  // whatever Get returns.
  void Init() {
    gameUI->Init();
    tutorialUI->EnvokeParticle();
  }
};
