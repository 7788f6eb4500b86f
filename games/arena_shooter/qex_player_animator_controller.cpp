/*
 * Picks the hero's animation from the moving and attacking flags, with a timer that ends the
 * attack state.
 */
#include "games/arena_shooter/qex_player_animator_controller.h"

#include "toolkit/coroutine_template.h"

void QEX_PlayerAnimatorController::SetIsInAttackState(bool value) {
  if (value)
    PlayFrom(isMoving ? kAttackWalk : kAttack, 0);
  else if (isMoving)
    PlayWalk();
  else
    Play(kIdle);
  // The earlier timer must go first, or it would clear isAttacking in the middle of a newer
  // attack.
  exitStateDeley.Stop();
  exitStateDeley = CoroutineTemplate::WaitAndDoCoroutine(*this, RangeAttackAnimationDuration(), [this] { isAttacking = false; });
  isAttacking = value;
}

void QEX_PlayerAnimatorController::SetIsInMoveState(bool value) {
  if (value == isMoving) return;
  // During an attack the new clip takes over at the current normalized time, so the attack carries
  // on instead of restarting.
  if (value)
    isAttacking ? PlayFrom(kAttackWalk, CurrentNormalizedTime()) : PlayWalk();
  else
    isAttacking ? PlayFrom(kAttack, CurrentNormalizedTime()) : Play(kIdle);
  isMoving = value;
}
