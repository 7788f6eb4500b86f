#pragma once
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"

// One cue of the swipe tutorial's cycle: a particle system played (or stopped) some seconds into the cycle.
struct InvokeAnimationPair {
  float invokeOffcet = 0;
  engine::Ref<engine::ParticleSystem> particle;
  bool isEnable = true;
};
