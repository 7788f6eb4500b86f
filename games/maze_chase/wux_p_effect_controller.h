/*
 * Starts the particle systems of one group when the matching public method is called. All of them
 * share one static helper, which walks the group in order and skips references that hold no
 * system, so an empty group plays nothing.
 */
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

// The particle groups of a maze character or pickup.
class WUX_P_EffectController : public engine::MonoBehaviour {
 public:
  using Group = std::vector<engine::Ref<engine::ParticleSystem>>;
  Group onHitParticle;
  Group respawnPartilce;
  Group powerPartilce;
  Group respawnPowerPartilce;

  void PlayOnHit() { Play(onHitParticle); }
  void PlayOnPowerHit() { Play(powerPartilce); }
  void PlayRespawnParticle() { Play(respawnPartilce); }
  void PlayPowerRespawn() { Play(respawnPowerPartilce); }

 private:
  static void Play(const Group& group) {
    for (auto& p : group)
      if (engine::ParticleSystem* system = p.Get()) system->Play(false);
  }
};
