/*
 * A touch on the trigger asks the hub to kill the player. If the player survives, the obstacle
 * dies instead: its body is hidden behind a particle burst until Reuse shows it again.
 */
#include "games/wall_runner/plov_enemy_stay.h"

#include "engine/core/game_object.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_trigger.h"
#include "toolkit/extensions.h"

void Plov_EnemyStay::Init() {
  if (engine::Transform* look = Core::Extensions::GetRandom(randomBody).Get()) look->gameObject.SetActive(true);
  IsDieEvent.Add<&Plov_EnemyStay::KillEnemy>(this);
  if (trigger) trigger->OnTriggered.Add<&Plov_EnemyStay::Touched>(this);
}

void Plov_EnemyStay::Reuse() {
  if (bodyEnemy) bodyEnemy->gameObject.SetActive(true);
  if (trigger) trigger->SetEnabled(true);
}

void Plov_EnemyStay::OnHitTrigger() {
  bool killed = false;
  Plov_GameController::Instance()->KillPlayer(killed, true);
  // Switched off whichever side dies, so one placement gives one hit; Reuse switches it back on.
  if (trigger) trigger->SetEnabled(false);
  if (!killed) Die();
}

void Plov_EnemyStay::KillEnemy() {
  if (bodyEnemy) bodyEnemy->gameObject.SetActive(false);
  if (engine::ParticleSystem* dust = destroyParticle.Get()) {
    dust->Emit(1);
    dust->Play();
  }
}
