/*
 * Hides the tap prompt on the first TapToStartEvent and passes control to the UI controller's
 * LaunchGame.
 */
#include "games/wall_runner/plov_tutorial_controller.h"

#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_ui_controller.h"
#include "toolkit/swipe_system.h"

void Plov_TutorialController::Init() {
  Plov_GameController::Instance()->TapToStartEvent.Add<&Plov_TutorialController::GetTap>(this);
}

void Plov_TutorialController::GetTap() {
  engine::SetActive(tapToPlay.Get(), false);
  // Unsubscribed before the launch, so an event raised while launching does not come back here.
  Plov_GameController::Instance()->TapToStartEvent.Remove<&Plov_TutorialController::GetTap>(this);
  Plov_UIController::Instance()->LaunchGame();
}

void Plov_TutorialController::GetSwipe(SwipeData) {
  // The hint is hidden by its alpha, so its object stays active.
  if (swipeToJump) swipeToJump->alpha = 0;
  if (SwipeSystem* swipes = Plov_GameController::Instance()->InputController())
    swipes->OnFourSwipe.Remove<&Plov_TutorialController::GetSwipe>(this);
}
