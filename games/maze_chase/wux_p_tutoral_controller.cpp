/*
 * Shows the tutorial overlay and waits for one four-way swipe, which announces completion and then
 * fades the overlay out.
 */
#include "games/maze_chase/wux_p_tutoral_controller.h"

#include "games/maze_chase/wux_p_game_controller.h"
#include "games/maze_chase/wux_p_menu_ui.h"
#include "toolkit/swipe_system.h"

namespace {
WUX_P_TutorialUI* Overlay() {
  WUX_P_GameController* hub = WUX_P_GameController::Instance();
  WUX_P_MenuUI* menu = hub ? hub->MenuUI() : nullptr;
  return menu ? menu->TutorialUI() : nullptr;
}
}  // namespace

void WUX_P_TutoralController::InitTutor(bool isFullTutorial) {
  if (SwipeSystem* swipes = SwipeSystem::Instance())
    swipes_.Add(*swipes, swipes->OnFourSwipe, [this](SwipeData) { OnSwipe(); });
  WUX_P_TutorialUI* overlay = Overlay();
  // The swipe is already subscribed here, so the tutorial can still be completed without an
  // overlay.
  if (!overlay) return;
  if (isFullTutorial) overlay->ShowSquere();
  overlay->Show();
}

void WUX_P_TutoralController::OnSwipe() {
  // Dropped before the event, so a listener that calls InitTutor again keeps its new subscription.
  swipes_.Remove();
  OnTutorComplete.Invoke();
  if (WUX_P_TutorialUI* overlay = Overlay()) {
    overlay->HideSquere();
    overlay->Hide();
  }
}
