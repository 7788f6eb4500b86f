/*
 * Starts the four particle systems of one explosion in the same call; one that is left unset is
 * skipped, so a partial setup still plays.
 */
#pragma once
#include "toolkit/mono_singleton.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

// The explosion of a powered basket.
class HoopPowerController : public MonoSingleton<HoopPowerController> {
 public:
  engine::Ref<engine::ParticleSystem> ExplodeParticle, HitParticle1, HitParticle2, HitParticle3;

  void PlayExplode() {
    for (auto* p : {&ExplodeParticle, &HitParticle1, &HitParticle2, &HitParticle3})
      if (*p) (*p)->Play();
  }
};
