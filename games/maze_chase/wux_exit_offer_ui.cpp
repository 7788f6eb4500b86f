/*
 * Runs the exit panel through its canvas group's alpha and raycast blocking. Start hooks both
 * buttons and begins hidden; Show stops game time and fades in, Hide restarts time and fades out,
 * and Update drives the fade. The hiding_ flag tells Update which of the two fades has ended.
 */
#include "games/maze_chase/wux_exit_offer_ui.h"

#include "engine/core/runtime.h"
#include "games/maze_chase/wux_p_ui_controller.h"

void WUX_ExitOfferUI::Start() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  if (engine::Button* yes = buttonYes.Get()) yes->onClick.Add<&WUX_ExitOfferUI::OnClickYes>(this);
  if (engine::Button* no = buttonnNo.Get()) no->onClick.Add<&WUX_ExitOfferUI::OnClickNo>(this);
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->blocksRaycasts = false;
    group->alpha = 0;
  }
}

void WUX_ExitOfferUI::Update() {
  if (fade_.Tick() && hiding_)
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = false;
}

void WUX_ExitOfferUI::Show() {
  engine::Rt().time.SetTimeScale(0);
  hiding_ = false;
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = true;
  fade_.Start(canvasGroup.Get(), 1, kFadeSeconds, engine::Ease::Linear, true);
}

void WUX_ExitOfferUI::Hide() {
  // Time runs again at once, but the panel keeps blocking raycasts until Update sees the fade-out
  // end.
  engine::Rt().time.SetTimeScale(1);
  hiding_ = true;
  fade_.Start(canvasGroup.Get(), 0, kFadeSeconds, engine::Ease::Linear, true);
}

void WUX_ExitOfferUI::OnClickYes() {
  engine::Rt().time.SetTimeScale(1);
  if (WUX_P_UIController* ui = WUX_P_UIController::Instance()) ui->SetGameOver();
}
