/*
 * While this state is active, a touch on either half of the screen starts a leap to the right
 * point, and the landing switches to the right run state. InitState attaches the touch handler and
 * ExitState detaches it.
 */
#include "games/wall_runner/plov_left_run_state.h"

#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_input_controller.h"
#include "games/wall_runner/plov_player_controller.h"
#include "games/wall_runner/plov_point_controller.h"

void Plov_LeftRunState::InitState() {
  if (Plov_InputController* input = Plov_GameController::Instance()->InputControllerSecond())
    input->OnTouch.Add<&Plov_LeftRunState::DoJumpRight>(this);
  Context->SwitchHead(false);
}

void Plov_LeftRunState::ExitState() {
  if (Plov_InputController* input = Plov_GameController::Instance()->InputControllerSecond())
    input->OnTouch.Remove<&Plov_LeftRunState::DoJumpRight>(this);
}

void Plov_LeftRunState::DoJumpRight(SwipeData) {
  Plov_PointController* points = Plov_GameController::Instance()->JumpPoint();
  if (!points || !points->RightPoint()) return;
  // The callback captures this state, which must therefore outlive its replacement by the jump
  // state until the landing.
  Context->SetPlayerStates(Context->NewJumpState(*points->RightPoint(), [this] { OnJumpComplete(); }));
}

void Plov_LeftRunState::OnJumpComplete() {
  // Held in a local so that FlipLook does not go through this state after the switch.
  Plov_PlayerController* player = Context;
  player->SetPlayerStates(player->NewRightRunState());
  player->FlipLook();
}
