/*
 * Start launches a coroutine that waits out kLifetime, then destroys the whole game object.
 */
#include "games/swimmer/particle_system_auto_destroy.h"

#include "engine/core/game_object.h"

void ParticleSystemAutoDestroy::Start() { StartCoroutine(DestroyLater()); }

engine::Routine ParticleSystemAutoDestroy::DestroyLater() {
  co_await engine::WaitForSeconds(kLifetime);
  engine::Destroy(gameObject);
}
