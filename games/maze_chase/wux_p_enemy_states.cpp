// The enemies' states, each with its entry work in its constructor.
#include "games/maze_chase/wux_p_enemy_controller.h"
#include "games/maze_chase/wux_p_game_controller.h"
#include "games/maze_chase/wux_p_player_controller.h"
#include "toolkit/audio_manager.h"

namespace {
WUX_P_GameController* Hub() { return WUX_P_GameController::Instance(); }

// Whether the touch costs a life is for the hub to decide: it ignores touches during rage and
// while an earlier hit is played out with lives left.
void HitTheHero() {
  if (WUX_P_GameController* hub = Hub()) hub->OnPlayerDamage();
}

// False as well when there is no hub or no hero.
bool HeroInRage() {
  WUX_P_GameController* hub = Hub();
  WUX_P_PlayerController* hero = hub ? hub->PlayerController() : nullptr;
  return hero && hero->IsRageEnabled();
}

template <class F>
void SubscribeTouch(WUX_P_EnemyController& enemy, Subscription<engine::Transform*>& touch, F handler) {
  // An enemy without a trigger simply gets no touch handler. The subscription lives in the state's
  // own member, so the state can drop it on exit.
  if (WUX_P_Trigger* trigger = enemy.InteractionTrigger()) touch.Add(*trigger, trigger->OnTriggerEnter, handler);
}

void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(name);
}
}  // namespace

// Replaces the very state it is called on, so that state is no longer current when the call
// returns.
void WUX_P_BaseState::GoToSleepState() { Context.SetCurrentState(Context.Build<WUX_P_GoToSleepState>()); }

// --- Sleep ---
WUX_P_SleepState::WUX_P_SleepState(WUX_P_EnemyController& context) : WUX_P_BaseState(context) {
  awake_.Start(Context.waitBeforeAwake);
}

void WUX_P_SleepState::Tick() {
  if (awake_.Due()) Context.SetCurrentState(Context.Build<WUX_P_AwakeningState>());
}

// --- Awakening ---
WUX_P_AwakeningState::WUX_P_AwakeningState(WUX_P_EnemyController& context) : WUX_P_BaseState(context) {
  // The state being replaced is still current here, so its rage flag can be carried over.
  if (WUX_P_BaseState* replaced = Context.CurrentState()) IsRageEnabled = replaced->IsRageEnabled;
  WUX_P_EnemyController* enemy = &Context;
  // Slides the look out to the door. The flag is read when the slide ends, not when it starts, and
  // decides between fleeing and patrolling.
  Context.ContainerMove({0, 0, 0}, true, [enemy] {
    WUX_P_BaseState* current = enemy->CurrentState();
    if (current && current->IsRageEnabled)
      enemy->SetCurrentState(enemy->Build<WUX_P_RunState>());
    else
      enemy->SetCurrentState(enemy->Build<WUX_P_ScalerState>());
  });
}

// Without this, a slide cut short by lightning or the end of the match would go on, and its
// callback would replace the newer state.
void WUX_P_AwakeningState::ExitState() { Context.KillContainerMove(); }

// --- Patrol ---
WUX_P_ScalerState::WUX_P_ScalerState(WUX_P_EnemyController& context) : WUX_P_BaseState(context) {
  currentWayPointIndex = 0;
  Context.SetSpeedFactor(Context.ScalenModeSpeedMod);
  // Makes the enemy touchable again after the ghost and homecoming states, which switch the
  // collider off.
  Context.SetColliderEnabled(true);
  GoToPoint();
  WUX_P_PointMovementController& mover = Context.MovementController();
  endPath_.Add(mover, mover.OnEndPath, [this] {
    const int32_t count = static_cast<int32_t>(Context.scalerPoints.size());
    // Wraps round to the first point: with 4 points, index 3 gives (3 + 1) % 4 = 0. The check on
    // count avoids a division by zero when the list is empty.
    currentWayPointIndex = count > 0 ? (currentWayPointIndex + 1) % count : 0;
    GoToPoint();
  });
  WUX_P_ChaisePointPicker& picker = Context.PointPicker();
  chase_.Add(picker, picker.OnChaseModeActive, [this] {
    // Dropped before the change of state, so the signal can't start a second chase from here.
    chase_.Remove();
    Context.SetCurrentState(Context.Build<WUX_P_ChaseState>());
  });
  SubscribeTouch(Context, touch_, [](engine::Transform*) { HitTheHero(); });
  // Comes after the subscriptions, so each patrol begins with fresh progress and its listeners in
  // place.
  picker.ResetProgress();
}

void WUX_P_ScalerState::GoToPoint() {
  // With no patrol points the mover keeps the target it had.
  if (currentWayPointIndex >= static_cast<int32_t>(Context.scalerPoints.size())) return;
  engine::Transform* point = Context.scalerPoints[static_cast<size_t>(currentWayPointIndex)].Get();
  if (point) Context.MovementController().SetTargetPoint(point->Position() + engine::Vector3{0.5f, 0.5f, 0.5f});
}

void WUX_P_ScalerState::ExitState() {
  // The handlers capture this state, so one left behind would act for a state that is no longer
  // current.
  endPath_.Remove();
  chase_.Remove();
  touch_.Remove();
}

void WUX_P_ScalerState::SetupRage(bool enabled) {
  // The end of a rage needs no answer here, since a patrolling enemy isn't fleeing.
  if (enabled) Context.SetCurrentState(Context.Build<WUX_P_RunState>());
}

// --- Chase ---
WUX_P_ChaseState::WUX_P_ChaseState(WUX_P_EnemyController& context) : WUX_P_BaseState(context) {
  Context.PointPicker().ResetProgress();
  Context.SetSpeedFactor(Context.ChaseSpeedMod);
  SubscribeTouch(Context, touch_, [](engine::Transform*) { HitTheHero(); });
  // The first target is chosen at once instead of after one update interval.
  Retarget();
}

void WUX_P_ChaseState::Retarget() {
  Context.MovementController().SetTargetPoint(Context.PointPicker().GetPoint());
  // Restarted on each choice, so the interval counts from the latest target.
  update_.Start(Context.pathUpdateRate);
}

void WUX_P_ChaseState::Tick() {
  if (update_.Due()) Retarget();
}

void WUX_P_ChaseState::ExitState() {
  // A touch handler left in place would still hurt the hero once the enemy has begun to flee.
  touch_.Remove();
  update_.Stop();
}

void WUX_P_ChaseState::SetupRage(bool enabled) {
  if (enabled) Context.SetCurrentState(Context.Build<WUX_P_RunState>());
}

// --- Flee ---
WUX_P_RunState::WUX_P_RunState(WUX_P_EnemyController& context) : WUX_P_BaseState(context) {
  Context.SetSpeedFactor(Context.RageModeSpeedMod);
  if (WUX_P_AnimatorController* view = Context.AnimatorController()) view->SetupRageMode(true);
  Retarget();
  // Here a touch harms the enemy, not the hero. The handler is removed first because building the
  // next state scores the kill, and a second contact must not score it again.
  SubscribeTouch(Context, touch_, [this](engine::Transform*) {
    touch_.Remove();
    Context.SetCurrentState(Context.Build<WUX_P_GhostInState>());
  });
}

void WUX_P_RunState::Retarget() {
  // Flight uses the picker's run point where the chase uses GetPoint.
  Context.MovementController().SetTargetPoint(Context.PointPicker().GetRunPoint(std::nullopt));
  update_.Start(Context.pathUpdateRate);
}

void WUX_P_RunState::Tick() {
  if (update_.Due()) Retarget();
}

void WUX_P_RunState::ExitState() {
  touch_.Remove();
  // Runs after the next state's constructor, so for an eaten enemy the rage look goes off after
  // SetDie has been called.
  if (WUX_P_AnimatorController* view = Context.AnimatorController()) view->SetupRageMode(false);
  update_.Stop();
}

void WUX_P_RunState::SetupRage(bool enabled) {
  IsRageEnabled = enabled;
  // A rage renewed during flight just keeps the enemy running; the end of the rage sends it back
  // to patrol.
  if (!enabled) Context.SetCurrentState(Context.Build<WUX_P_ScalerState>());
}

// --- Eaten ---
WUX_P_GhostInState::WUX_P_GhostInState(WUX_P_EnemyController& context) : WUX_P_BaseState(context) {
  Context.SendToOwnPosition();
  if (WUX_P_AnimatorController* view = Context.AnimatorController()) view->SetDie();
  // Keeps the ghost from being touched on its way home; the patrol state switches the collider on
  // again.
  Context.SetColliderEnabled(false);
  if (WUX_P_EffectController* effects = Context.EffectController()) effects->PlayOnHit();
  // Scoring belongs to the entry work, so building this state counts as one kill, whether the
  // enemy was eaten or struck by lightning.
  if (WUX_P_GameController* hub = Hub()) hub->OnEnemyKil(Context.transform.Position());
  PlaySound(kEnemyDieSound);
  ghosting_.Start(Context.ghostingDuration);
}

void WUX_P_GhostInState::Tick() {
  if (ghosting_.Due()) Context.SetCurrentState(Context.Build<WUX_P_GhostingState>());
}

// --- Ghost on its way home ---
WUX_P_GhostingState::WUX_P_GhostingState(WUX_P_EnemyController& context) : WUX_P_BaseState(context) {
  WUX_P_PointMovementController& mover = Context.MovementController();
  mover.SetTargetPoint(Context.StartPosition());
  Context.SetSpeedFactor(Context.GhostingSpeedMod);
  // Arriving at the start position begins the second leg, the slide into the pen.
  endPath_.Add(mover, mover.OnEndPath, [this] { OnEndPath(); });
}

void WUX_P_GhostingState::OnEndPath() {
  // Only the first arrival counts; another one would start the slide again.
  endPath_.Remove();
  WUX_P_EnemyController* enemy = &Context;
  Context.ContainerMove(Context.ContainerStartPosition(), false,
                        [enemy] { enemy->SetCurrentState(enemy->Build<WUX_P_GhostOutState>()); });
}

void WUX_P_GhostingState::ExitState() {
  endPath_.Remove();
  // If lightning strikes or the match ends during the slide, its callback must not bring on the
  // respawn.
  Context.KillContainerMove();
}

// --- Respawn ---
WUX_P_GhostOutState::WUX_P_GhostOutState(WUX_P_EnemyController& context) : WUX_P_BaseState(context) {
  if (WUX_P_AnimatorController* view = Context.AnimatorController()) view->SetupGhosted(false);
  if (WUX_P_EffectController* effects = Context.EffectController()) effects->PlayRespawnParticle();
  wait_.Start(Context.ghostingDuration);
}

void WUX_P_GhostOutState::Tick() {
  // If the wait ends during a rage, the enemy stays in the pen and SetupRage(false) lets it out
  // later.
  if (wait_.Due() && !HeroInRage()) Context.SetCurrentState(Context.Build<WUX_P_AwakeningState>());
}

void WUX_P_GhostOutState::SetupRage(bool enabled) {
  IsRageEnabled = enabled;
  // The hub ends the hero's rage before it tells the enemies, so HeroInRage is already false when
  // that call arrives. The enemy then leaves even if its wait is not over.
  if (!enabled && !HeroInRage()) Context.SetCurrentState(Context.Build<WUX_P_AwakeningState>());
}

// --- Struck by lightning ---
WUX_P_DieFromLightningState::WUX_P_DieFromLightningState(WUX_P_EnemyController& context)
    : WUX_P_BaseState(context) {
  Context.SendToOwnPosition();
  if (WUX_P_AnimatorController* view = Context.AnimatorController()) view->SetLightningDie();
  Context.SetColliderEnabled(false);
  if (WUX_P_EffectController* effects = Context.EffectController()) effects->PlayOnPowerHit();
  eaten_.Start(Context.ghostingDuration);
}

void WUX_P_DieFromLightningState::Tick() {
  // The kill is scored by the next state, one ghost step after the strike.
  if (eaten_.Due()) Context.SetCurrentState(Context.Build<WUX_P_GhostInState>());
}

// --- Home after a hit on the hero ---
WUX_P_GoToSleepState::WUX_P_GoToSleepState(WUX_P_EnemyController& context) : WUX_P_BaseState(context) {
  WUX_P_PointMovementController& mover = Context.MovementController();
  mover.SetTargetPoint(Context.StartPosition());
  Context.SetSpeedFactor(Context.GhostingSpeedMod);
  endPath_.Add(mover, mover.OnEndPath, [this] { OnEndPath(); });
  // An enemy going home can't hit the hero again on the way.
  Context.SetColliderEnabled(false);
}

void WUX_P_GoToSleepState::OnEndPath() {
  endPath_.Remove();
  // The slide belongs to the enemy, not to this state: once started it runs to its end.
  WUX_P_EnemyController* enemy = &Context;
  Context.ContainerMove(Context.ContainerStartPosition(), false, [enemy] {
    if (WUX_P_AnimatorController* view = enemy->AnimatorController()) view->SetupGhosted(false);
    // This is the state ReadyToStart looks for, so the hub can restart play once every enemy has
    // got this far.
    enemy->SetCurrentState(enemy->Build<WUX_P_TutorState>());
  });
}

// --- End of the match ---
WUX_P_EndGameState::WUX_P_EndGameState(WUX_P_EnemyController& context) : WUX_P_BaseState(context) {
  // No timer or subscription is set up here, so the enemy just stays put.
  Context.SendToOwnPosition();
}
