/*
 * Spawns a copy of a sound prefab for a limited time; an unset prefab plays nothing.
 */
#include "games/soccer/soccer_sound_controller.h"

#include "engine/core/game_object.h"

void SoccerSoundController::PlayOnce(const engine::Prefab& sound, float lifetime) {
  if (!sound) return;
  engine::Destroy(engine::Instantiate(sound), lifetime);
}
