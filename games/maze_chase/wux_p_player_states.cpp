// The hero's states, each with its entry work in its constructor.
#include "games/maze_chase/wux_p_player_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/swipe_system.h"

namespace {
// Asks for a path that ends where the hero already stands, which replaces the path to its old
// target.
void SendToOwnPosition(WUX_P_PlayerController& hero) {
  const engine::Vector3 p = hero.transform.Position();
  hero.MovementController()->SetTargetPoint({p.x, p.y, 0});
}
void SetColliderEnabled(WUX_P_PlayerController& hero, bool enabled) {
  if (engine::Collider2D* collider = hero.PlayerCollider()) collider->SetEnabled(enabled);
}
}  // namespace

WUX_P_PlayerAwakeState::WUX_P_PlayerAwakeState(WUX_P_PlayerController& context) : WUX_P_PlayerBaseState(context) {
  if (SwipeSystem* swipes = SwipeSystem::Instance())
    swipes_.Add(*swipes, swipes->OnFourSwipe, [this](SwipeData s) { OnSwipe(s); });
}

void WUX_P_PlayerAwakeState::OnSwipe(SwipeData swipe) {
  // The waking swipe is handed over directly, so the hero needs no second one to set off. The
  // switch comes last because it runs this state's exit, which drops the swipe subscription.
  WUX_P_PlayerWalkingState& walking = Context.Build<WUX_P_PlayerWalkingState>();
  walking.OnSwipe(swipe);
  Context.SetCurrentState(walking);
}

WUX_P_PlayerWalkingState::WUX_P_PlayerWalkingState(WUX_P_PlayerController& context) : WUX_P_PlayerBaseState(context) {
  if (SwipeSystem* swipes = SwipeSystem::Instance())
    swipes_.Add(*swipes, swipes->OnFourSwipe, [this](SwipeData s) { OnSwipe(s); });
}

void WUX_P_PlayerWalkingState::OnSwipe(SwipeData swipe) {
  engine::Vector2 d;
  switch (swipe.Direction) {
    case SwipeDirection::Up: d = {0, 1}; break;
    case SwipeDirection::Down: d = {0, -1}; break;
    case SwipeDirection::Left: d = {-1, 0}; break;
    case SwipeDirection::Right: d = {1, 0}; break;
    // Any other direction leaves the mover and its present path untouched.
    default: return;
  }
  Context.MovementController()->CalculateInput(d);
}

void WUX_P_PlayerWalkingState::DoUpdate() {
  // Facing comes from the mover and not from the swipe, so a turn swiped early shows once the body
  // really turns.
  const AnimMoveDir facing = DirectionCode(Context.MovementController()->CurrentMoveDirection());
  Context.ForEachAnimator([facing](WUX_P_AnimatorController& view) { view.SetupMoveDir(facing); });
}

WUX_P_PlayerRageState::WUX_P_PlayerRageState(WUX_P_PlayerController& context) : WUX_P_PlayerWalkingState(context) {
  // A new state is built before the old one's ExitState runs; starting the look a frame later
  // keeps it clear of that exit.
  lookOn_.StartNextFrame();
}

void WUX_P_PlayerRageState::DoUpdate() {
  WUX_P_PlayerWalkingState::DoUpdate();
  if (lookOn_.Due()) Context.ForEachAnimator([](WUX_P_AnimatorController& view) { view.SetupRageMode(true); });
}

void WUX_P_PlayerRageState::ExitState() {
  // The base exit must still run, since it removes the swipe subscription.
  WUX_P_PlayerWalkingState::ExitState();
  Context.ForEachAnimator([](WUX_P_AnimatorController& view) { view.SetupRageMode(false); });
}

WUX_P_PlayerGhosInState::WUX_P_PlayerGhosInState(WUX_P_PlayerController& context, float offset)
    : WUX_P_PlayerBaseState(context) {
  Context.ForEachAnimator([](WUX_P_AnimatorController& view) { view.SetDie(); });
  if (WUX_P_EffectController* effects = Context.EffectController()) effects->PlayOnHit();
  // Touch stays off during the wait and the way home; WUX_P_PlayerGhostingState::OnEndPath turns
  // it on again.
  SetColliderEnabled(Context, false);
  SendToOwnPosition(Context);
  ghosting_.Start(offset);
}

void WUX_P_PlayerGhosInState::DoUpdate() {
  // The timer is polled here, so the way home starts on an update of this state and not inside the
  // hit itself.
  if (ghosting_.Due()) Context.SetCurrentState(Context.Build<WUX_P_PlayerGhostingState>());
}

WUX_P_PlayerGhostingState::WUX_P_PlayerGhostingState(WUX_P_PlayerController& context)
    : WUX_P_PlayerBaseState(context) {
  WUX_P_PointMovementController& mover = *Context.MovementController();
  // StartPosition was stored by the hero's Init, so that must have run before any hit.
  mover.SetTargetPoint(Context.StartPosition);
  endPath_.Add(mover, mover.OnEndPath, [this] { OnEndPath(); });
}

void WUX_P_PlayerGhostingState::OnEndPath() {
  // ExitState is empty in this state, so the subscription is dropped here; otherwise the end of a
  // later path could start another respawn.
  endPath_.Remove();
  // Kept in a local so that nothing after the switch reads a member of this state.
  WUX_P_PlayerController& hero = Context;
  hero.SetCurrentState(hero.Build<WUX_P_PlayerGhosOutState>());
  // The hero can be touched again from here on, while the one-second respawn wait is still
  // running.
  SetColliderEnabled(hero, true);
}

WUX_P_PlayerGhosOutState::WUX_P_PlayerGhosOutState(WUX_P_PlayerController& context) : WUX_P_PlayerBaseState(context) {
  Context.ForEachAnimator([](WUX_P_AnimatorController& view) { view.SetupGhosted(false); });
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(kRespawnSound);
  wait_.Start(kWaitSeconds);
}

void WUX_P_PlayerGhosOutState::DoUpdate() {
  // The next state has no timed step of its own; ReadyToStart becomes true once it is current.
  if (wait_.Due()) Context.SetCurrentState(Context.Build<WUX_P_PlayerWaitToAwakeState>());
}

// Starts no timer and has no DoUpdate of its own, so the hero stays in this state until it is
// switched from outside.
WUX_P_PlayerDieState::WUX_P_PlayerDieState(WUX_P_PlayerController& context) : WUX_P_PlayerBaseState(context) {
  Context.ForEachAnimator([](WUX_P_AnimatorController& view) { view.SetDie(); });
  SendToOwnPosition(Context);
}
