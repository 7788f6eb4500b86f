/*
 * While enabled, it listens to the health system's OnDamage and answers each hit with a scale
 * shake. The stored id lets disabling remove that same listener.
 */
#include "games/arena_shooter/qex_character_damage_animation.h"

#include "engine/tween/tweens.h"

void QEX_CharacterDamageAnimation::OnEnable() {
  if (QEX_HealthSystem* system = healthSystem.Get())
    damageId_ = system->OnDamage.Add<&QEX_CharacterDamageAnimation::Damaged>(this);
}

void QEX_CharacterDamageAnimation::OnDisable() {
  if (QEX_HealthSystem* system = healthSystem.Get()) system->OnDamage.Remove(damageId_);
  damageId_ = 0;
}

void QEX_CharacterDamageAnimation::Damaged(int32_t, int32_t newHealth) {
  engine::Tweens::ShakeScale(transform, shakeDuration, shakeStrength, 10, 90, true);
  // A hit that leaves no health still shakes, but plays no particles.
  if (newHealth > 0)
    if (engine::ParticleSystem* particle = onHitParticle.Get()) particle->Play();
}
