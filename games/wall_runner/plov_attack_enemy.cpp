/*
 * Runs a thrower through its passes on the track. Init hooks the body trigger and the two shoot
 * zones once, and Reuse brings everything back each time its chunk is placed. A zone that fires
 * switches itself off until the next Reuse, so each set is thrown once per pass. A death ends in
 * HideBody, whose changes Reuse has to undo.
 */
#include "games/wall_runner/plov_attack_enemy.h"

#include "engine/core/game_object.h"
#include "games/wall_runner/plov_animation_list_static.h"
#include "games/wall_runner/plov_animator_controller.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_player_controller.h"
#include "games/wall_runner/plov_trigger.h"
#include "toolkit/coroutine_template.h"

// Adds the event handlers, so it is meant to run once per enemy; repeated resets belong in Reuse,
// which adds none.
void Plov_AttackEnemy::Init() {
  CanDie = true;
  IsDieEvent.Add<&Plov_AttackEnemy::KillEnemy>(this);
  if (triggerEnemy) triggerEnemy->OnTriggered.Add<&Plov_AttackEnemy::Touched>(this);
  if (triggerToShoot) triggerToShoot->OnTriggered.Add<&Plov_AttackEnemy::ShootTouched>(this);
  if (triggerToPredictShoot) triggerToPredictShoot->OnTriggered.Add<&Plov_AttackEnemy::PredictTouched>(this);
  attacks.ResetPosition();
  attacks.DisableAll();
  predictAttacks.ResetPosition();
  predictAttacks.DisableAll();
}

void Plov_AttackEnemy::Reuse() {
  // HideBody switched the animator off, so it is turned on again before the Idle trigger at the
  // end is set.
  if (animatorScript) animatorScript->SetAnimatorState(true);
  attacks.DisableAll();
  predictAttacks.DisableAll();
  for (auto& part : bodyEnemy)
    if (part) part->gameObject.SetActive(true);
  attacks.ResetPosition();
  predictAttacks.ResetPosition();
  if (triggerToShoot) triggerToShoot->gameObject.SetActive(true);
  if (triggerToPredictShoot) triggerToPredictShoot->gameObject.SetActive(true);
  if (triggerEnemy) triggerEnemy->SetEnabled(true);
  if (animatorScript) animatorScript->SetAnimation(Plov_AnimationListStatic::Animation_EnemyIdle);
}

void Plov_AttackEnemy::TriggerAnimation(bool attack) {
  if (animatorScript && attack) animatorScript->SetAnimation(Plov_AnimationListStatic::Animation_Attack);
}

void Plov_AttackEnemy::Attacks() {
  attacks.Init();
  if (triggerToShoot) triggerToShoot->gameObject.SetActive(false);
  TriggerAnimation(true);
}

void Plov_AttackEnemy::PredictAttack() {
  Plov_PlayerController* player = Plov_GameController::Instance()->PlayerController();
  // Leaves before the zone is switched off, so an invulnerable player doesn't use up the predicted
  // volley.
  if (player && player->Undie) return;
  predictAttacks.Init();
  if (triggerToPredictShoot) triggerToPredictShoot->gameObject.SetActive(false);
  TriggerAnimation(true);
}

void Plov_AttackEnemy::OnHitTrigger() {
  Plov_GameController* hub = Plov_GameController::Instance();
  // A kind that can be run over never reaches KillPlayer: the player only gets the hit and the
  // enemy dies.
  if (isCanDieFromRun) {
    if (triggerEnemy) triggerEnemy->SetEnabled(false);
    if (Plov_PlayerController* player = hub->PlayerController()) player->PlayerIsHit(true);
    Die();
    return;
  }
  bool killed = false;
  // KillPlayer reports through killed. If the player survives, it stays false and the enemy dies
  // instead; either way the body trigger is off until Reuse.
  hub->KillPlayer(killed, false);
  if (triggerEnemy) triggerEnemy->SetEnabled(false);
  if (!killed) Die();
}

// Listens to IsDieEvent and leaves the body visible for TIME_DIE, 0.15 s, before hiding it.
void Plov_AttackEnemy::KillEnemy() {
  CoroutineTemplate::WaitAndDoCoroutine(*this, TIME_DIE, [this] { HideBody(); });
}

void Plov_AttackEnemy::HideBody() {
  for (auto& part : bodyEnemy)
    if (part) part->gameObject.SetActive(false);
  if (animatorScript) animatorScript->SetAnimatorState(false);
}
