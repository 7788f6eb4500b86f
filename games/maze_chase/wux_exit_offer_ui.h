#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "games/maze_chase/group_fade.h"

// The exit confirmation: it freezes play while up; "yes" ends the match, "no" resumes it.
class WUX_ExitOfferUI : public engine::MonoBehaviour {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  engine::Ref<engine::Button> buttonYes;
  engine::Ref<engine::Button> buttonnNo;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void Start() override;
  void Update() override;
  void Show();
  void Hide();
  void OnClickYes();
  void OnClickNo() { Hide(); }

 private:
  GroupFade fade_;
  bool hiding_ = false;
};
