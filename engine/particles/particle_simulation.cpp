/*
 * Keeps the registered particle systems and advances the living, enabled ones with both frame
 * times.
 */
#include "engine/particles/particle_simulation.h"

#include <algorithm>

#include "engine/particles/particle_system.h"

namespace engine {

void ParticleSimulation::Add(ParticleSystem& p) { systems_.push_back(&p); }

void ParticleSimulation::Remove(ParticleSystem& p) {
  for (auto& s : systems_)
    if (s == &p) {
      // Blanked rather than erased, so a removal during the update loop shifts no indices.
      s = nullptr;
      dirty_ = true;
    }
}

void ParticleSimulation::AfterLateUpdate() {
  const float scaled = rt_.time.DeltaTime();
  const float unscaled = rt_.time.UnscaledDeltaTime();
  // Systems added during the loop wait until the next frame.
  const size_t n = systems_.size();
  for (size_t i = 0; i < n; ++i)
    if (ParticleSystem* p = systems_[i]; p && p->IsAlive() && p->IsActiveAndEnabled()) p->Advance(scaled, unscaled);
  if (dirty_) {
    std::erase(systems_, nullptr);
    dirty_ = false;
  }
}

}  // namespace engine
