/*
 * Uses the particle system's main duration as the delay of the copy's timed return, started anew
 * at each reuse.
 */
#include "toolkit/particle_pool_object.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

engine::ParticleSystem* ParticlePoolObject::ParticleSystem() {
  if (!particle) particle = GetComponent<engine::ParticleSystem>();
  return particle.Get();
}

void ParticlePoolObject::OnObjectReuse() {
  // Cleared first, because Destroy(float) ignores the call while the flag is still set from the
  // previous use.
  destroyActivated = false;
  engine::ParticleSystem* system = ParticleSystem();
  if (!system) {
    engine::Debug::LogError("ParticlePoolObject: '" + gameObject.name + "' has no particle system");
    return;
  }
  Destroy(system->main.duration);
}
