/*
 * Deals timed damage to the hero through a coroutine that runs from a trigger's entry to its exit.
 * The hub supplies the hero, so the collider that entered is used for its layer alone.
 */
#include "games/arena_shooter/stay_obstacle.h"

#include "engine/core/game_object.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_player_controller.h"
#include "toolkit/audio_manager.h"

float StayObstacle::Interval() const {
  if (isImpulseDamage) return static_cast<float>(bazeDamage);
  // A base of 1 at 2 a second gives 0.5 s; without the casts the integer division would give 0.
  return static_cast<float>(bazeDamage) / static_cast<float>(damagePerSecond);
}

void StayObstacle::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!interactionLayer.Contains(other.gameObject.layer)) return;
  // A second entry restarts the wait instead of adding a second loop that would double the damage.
  if (damageRoutine_.Valid()) StopCoroutine(damageRoutine_);
  damageRoutine_ = StartCoroutine(DamageLoop());
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(soundName);
}

void StayObstacle::OnTriggerExit2D(engine::Collider2D& other) {
  if (!interactionLayer.Contains(other.gameObject.layer)) return;
  if (damageRoutine_.Valid()) StopCoroutine(damageRoutine_);
  damageRoutine_ = {};
  if (AudioManager* audio = AudioManager::Instance()) audio->Stop(soundName);
}

engine::Routine StayObstacle::DamageLoop() {
  for (;;) {
    // Waiting first means a crossing shorter than one interval costs nothing.
    co_await engine::WaitForSeconds(Interval());
    QEX_GameController* hub = QEX_GameController::Instance();
    QEX_PlayerController* hero = hub ? hub->PlayerController() : nullptr;
    QEX_HealthSystem* health = hero ? hero->HealthSystem() : nullptr;
    // Hits while the hero is on a bridge are skipped, not kept for later.
    if (health && !health->IsOngoingInvinsible) health->ApplyDamage(isImpulseDamage ? damagePerSecond : bazeDamage);
  }
}
