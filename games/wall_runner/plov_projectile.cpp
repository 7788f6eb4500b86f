/*
 * Takes a projectile from its attack to its end: StartAttack sets it moving, and a touch asks the
 * hub to kill the player. Starting and stopping go through Mover(), so a subclass can swap the
 * movement without changing the rest.
 */
#include "games/wall_runner/plov_projectile.h"

#include "engine/core/game_object.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_trigger.h"
#include "toolkit/audio_manager.h"

void Plov_Projectile::Init() {
  if (trigger) trigger->OnTriggered.Add<&Plov_Projectile::Touched>(this);
}

void Plov_Projectile::OnHitTrigger() {
  bool killed = false;
  Plov_GameController::Instance()->KillPlayer(killed, false);
  if (!killed) Die();
}

void Plov_Projectile::Die() {
  Mover().StopMove();
  if (bodyProjectile) bodyProjectile->gameObject.SetActive(false);
}

void Plov_Projectile::Disable() {
  // Only hides the body; unlike Die, it leaves the mover as it is.
  if (bodyProjectile) bodyProjectile->gameObject.SetActive(false);
}

void Plov_Projectile::StartAttack() {
  Mover().StartMove();
  if (AudioManager* audio = AudioManager::Instance()) audio->Play("ThrowEnemy");
}

void Plov_Projectile::SetSpawnPosition(engine::Transform& point) {
  if (bodyProjectile) bodyProjectile->SetPosition(point.Position());
}
