#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "games/maze_chase/group_fade.h"
#include "games/maze_chase/invoke_animation_pair.h"
#include "games/maze_chase/step_timer.h"

// The swipe tutorial's overlay, its start square (first tutorial only) and its cycle of particle cues.
class WUX_P_TutorialUI : public engine::MonoBehaviour {
 public:
  std::vector<InvokeAnimationPair> particles;
  float animationDuration = 0;
  float fadeDuration = 0;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::CanvasGroup> startSquere;
  // The pending next cycle.
  StepTimer offcetRoutine;

  void Show();
  // Also stops the next cycle; the cues already set for this one still play.
  void Hide();
  void ShowSquere();
  void HideSquere();
  // One cycle of the cues, then the next after animationDuration.
  void EnvokeParticle();

  void Update() override;

 private:
  GroupFade overlayFade_;
  GroupFade squareFade_;
  std::vector<StepTimer> cues_;
};
