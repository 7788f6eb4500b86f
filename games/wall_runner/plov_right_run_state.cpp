/*
 * Listens for a touch while the player runs on the right wall and turns it into a leap to the left
 * point. The jump state gets a callback that makes the left run state current on landing and then
 * mirrors the look. ExitState removes the subscription, so touches during the leap do not reach
 * this state.
 */
#include "games/wall_runner/plov_right_run_state.h"

#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_input_controller.h"
#include "games/wall_runner/plov_player_controller.h"
#include "games/wall_runner/plov_point_controller.h"
#include "toolkit/swipe_system.h"

void Plov_RightRunState::InitState() {
  if (Plov_InputController* input = Plov_GameController::Instance()->InputControllerSecond())
    input->OnTouch.Add<&Plov_RightRunState::DoJumpLeft>(this);
  Context->SwitchHead(true);
}

void Plov_RightRunState::ExitState() {
  Plov_GameController* hub = Plov_GameController::Instance();
  if (Plov_InputController* input = hub->InputControllerSecond()) {
    input->OnTouch.Remove<&Plov_RightRunState::DoJumpLeft>(this);
    input->OnLeftPress.Remove<&Plov_RightRunState::DoJumpLeft>(this);
  }
  if (SwipeSystem* swipes = hub->InputController()) swipes->OnFourSwipe.Remove<&Plov_RightRunState::DoJumpLeft>(this);
}

void Plov_RightRunState::DoJumpLeft(SwipeData) {
  Plov_PointController* points = Plov_GameController::Instance()->JumpPoint();
  // Without a left point the touch is ignored and the run goes on.
  if (!points || !points->LeftPoint()) return;
  // The callback uses this state after it has exited; the object stays in the controller's slot
  // until another right run state is built there.
  Context->SetPlayerStates(Context->NewJumpState(*points->LeftPoint(), [this] { OnJumpComplete(); }));
}

void Plov_RightRunState::OnJumpComplete() {
  Plov_PlayerController* player = Context;
  player->SetPlayerStates(player->NewLeftRunState());
  player->FlipLook();
}
