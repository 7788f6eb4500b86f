#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

namespace Vinebrook {

// The ape's jump, move and land particles.
class ApePlayerVFXController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::ParticleSystem> jumpParticles;
  engine::Ref<engine::ParticleSystem> moveParticles;
  engine::Ref<engine::ParticleSystem> landParticles;
  // The vertical speed at which the land particles reach full size.
  float maxParticleFallSpeed = -40;

  void SetMovePacticlesRate(int rate);
  void PlayMoveEffect();
  void StopMoveEffect();
  void PlayJumpEffect();
  // Sized by the landing speed: movementY / maxParticleFallSpeed, clamped to [0, 1].
  void PlayLandEffect(float movementY);
};

}  // namespace Vinebrook
