/*
 * Death runs the IsDieEvent listeners, then stops and replays the fall sound.
 */
#include "games/wall_runner/plov_enemy.h"

#include "toolkit/audio_manager.h"

void Plov_Enemy::Die() {
  IsDieEvent.Invoke();
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->Stop("EnemyFall");
    audio->Play("EnemyFall");
  }
}
