/*
 * Spawns a new object for each call, so sounds can overlap; an empty prefab plays nothing.
 */
#include "games/hoop/hoop_sound_controller_bis.h"

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"

void HoopSoundControllerBis::PlayOnce(const engine::Prefab& prefab) {
  if (!prefab) return;
  engine::GameObject& sound = engine::Instantiate(prefab);
  engine::Destroy(sound, 3.0f);
}
