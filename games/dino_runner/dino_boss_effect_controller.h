#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"

// A boss's bone-hit and dust particles (either may be absent) and its invincibility look.
class DINO_BossEffectController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::ParticleSystem> onBoneHit;
  engine::Ref<engine::ParticleSystem> bigDust;
  engine::Ref<engine::Transform> invEffObj;

  void Init();
  void SetPlayDamageEffect(bool play);
  void SetPlayDustEffect(bool play);
  void EnableInvincibleEffect();
};
