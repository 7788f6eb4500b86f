#pragma once
#include "toolkit/pool_object.h"
#include "engine/particles/particle_system.h"

// A pooled effect that goes back to its pool after one cycle of its particle system. The system is expected to
// play by itself when its object is switched on.
class ParticlePoolObject : public PoolObject {
 public:
  engine::ParticleSystem* ParticleSystem();
  void OnObjectReuse() override;

 private:
  engine::Ref<engine::ParticleSystem> particle;
};
