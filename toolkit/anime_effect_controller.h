#pragma once
#include "toolkit/i_anime_target.h"
#include "toolkit/mono_singleton.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/particles/particle_system.h"

// The speed-lines effect: each physics step it sits at its target's position plus offset and stretches its
// particles with the target's forward speed. It does nothing without a target, and stops following one whose
// object was destroyed.
class AnimeEffectController : public MonoSingleton<AnimeEffectController> {
 public:
  engine::Ref<engine::ParticleSystem> animeEffect;
  engine::Vector3 offset;
  float velocityScale = 0.01f;

  void Start() override;
  void FixedUpdate() override;
  void SetTarget(IAnimeTarget* animeTarget);

 private:
  engine::Ref<engine::ParticleSystemRenderer> animeEffectRend;
  engine::Ref<IAnimeTarget> animeTarget;
};
