/*
 * The leap starts in the constructor, so merely building this state plays the sound and animation
 * and launches the tween. CanDie stays off from then until ExitState.
 */
#include "games/wall_runner/plov_jump_state.h"

#include "engine/tween/tweens.h"
#include "games/wall_runner/plov_animation_list_static.h"
#include "games/wall_runner/plov_animator_controller.h"
#include "games/wall_runner/plov_player_controller.h"
#include "toolkit/audio_manager.h"

Plov_JumpState::Plov_JumpState(Plov_PlayerController& context, engine::Transform& point, std::function<void()> callback)
    : Plov_StatesPlayer(context) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play("Jump");
  if (context.animController) context.animController->SetAnimation(Plov_AnimationListStatic::Animation_JumpFight);
  engine::Tweens::Jump(context.transform, point.Position(), context.jumpPower, 1, context.timeToJump)
      .SetEase(context.curveForJump)
      .OnComplete(std::move(callback));
  context.CanDie = false;
}

// This also runs when a leap is cut short; the death state clears the flag again in its InitState.
void Plov_JumpState::ExitState() { Context->CanDie = true; }
