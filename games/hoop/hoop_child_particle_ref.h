#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/particles/min_max_curve.h"
#include "engine/particles/particle_system.h"

// The aura's particle sizes and lifetimes: long trails once the ball goes through the hoop.
class HoopChildParticleRef : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::ParticleSystem> ps;
  engine::MinMaxCurve mmc, mmcBasket, mmcChild, mmcBasketChild;

  void ChangeToLong();
  void ChangeToClassic();

 private:
  engine::ParticleSystem* Child() const;
};
