/*
 * Runs an enemy that waits for the player: the start trigger sets it moving and raises the
 * warning, and the exit trigger lowers the warning. A touch asks the hub to kill the player, and
 * the enemy dies if the player lives. Reuse readies it for another pass without subscribing again.
 */
#include "games/wall_runner/plov_movable_enemy.h"

#include "engine/core/game_object.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_main_ui.h"
#include "games/wall_runner/plov_player_controller.h"
#include "games/wall_runner/plov_trigger.h"

void Plov_MovableEnemy::Init() {
  Reuse();
  CanDie = true;
  IsDieEvent.Add<&Plov_MovableEnemy::KillEnemy>(this);
  if (trigger) trigger->OnTriggered.Add<&Plov_MovableEnemy::Touched>(this);
  if (triggerToStartMove) triggerToStartMove->OnTriggered.Add<&Plov_MovableEnemy::OnTriggerPlayerEnter>(this);
  if (triggerToExitPlayer) triggerToExitPlayer->OnTriggered.Add<&Plov_MovableEnemy::OnTriggerPlayerExit>(this);
}

void Plov_MovableEnemy::Reuse() {
  if (bodyEnemy) bodyEnemy->gameObject.SetActive(true);
  if (trigger) trigger->SetEnabled(true);
  if (triggerToStartMove) triggerToStartMove->SetEnabled(true);
}

void Plov_MovableEnemy::OnTriggerPlayerEnter() {
  // A call that comes after the trigger was disabled is dropped, so the move starts once until
  // Reuse re-arms it.
  if (!triggerToStartMove || !triggerToStartMove->Enabled()) return;
  Plov_GameController* hub = Plov_GameController::Instance();
  Plov_PlayerController* player = hub->PlayerController();
  if (player && player->IsDie) return;
  enemyMover.StartMove();
  if (Plov_MainUI* ui = hub->MainUI()) ui->SetStateToWarning(true);
  triggerToStartMove->SetEnabled(false);
}

void Plov_MovableEnemy::OnTriggerPlayerExit() {
  if (Plov_MainUI* ui = Plov_GameController::Instance()->MainUI()) ui->SetStateToWarning(false);
}

void Plov_MovableEnemy::OnHitTrigger() {
  bool killed = false;
  Plov_GameController::Instance()->KillPlayer(killed, false);
  // Switched off whether or not the player died; Reuse switches it back on.
  if (trigger) trigger->SetEnabled(false);
  if (!killed) Die();
}

// Reached through IsDieEvent, which Init subscribes to.
void Plov_MovableEnemy::KillEnemy() {
  enemyMover.StopMove();
  if (bodyEnemy) bodyEnemy->gameObject.SetActive(false);
}
