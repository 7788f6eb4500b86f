/*
 * Entering this state marks the player dead and no longer killable, then replaces whatever tween
 * was moving it with a jump to the die point.
 */
#include "games/wall_runner/plov_die_state.h"

#include "engine/tween/tweens.h"
#include "games/wall_runner/plov_animation_list_static.h"
#include "games/wall_runner/plov_animator_controller.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_player_controller.h"
#include "games/wall_runner/plov_point_controller.h"

Plov_DieState::Plov_DieState(Plov_PlayerController& context) : Plov_StatesPlayer(context) {}

void Plov_DieState::InitState() {
  Plov_PlayerController& player = *Context;
  // An unfinished leap never lands.
  engine::Tweens::Kill(player.transform);
  player.IsDie = true;
  player.CanDie = false;
  // The kill above must come before this jump, since both act on the player's transform. Without a
  // die point only the animation plays.
  Plov_PointController* points = Plov_GameController::Instance()->JumpPoint();
  if (points && points->DiePoint())
    engine::Tweens::Jump(player.transform, points->DiePoint()->Position(), player.diePower, 1, player.timerDie)
        .SetEase(player.curveForJump);
  if (player.animController) player.animController->SetAnimation(Plov_AnimationListStatic::Animation_DIE);
}
