/*
 * Switches a boss's particles and its invincibility object, skipping those not assigned.
 */
#include "games/dino_runner/dino_boss_effect_controller.h"

namespace {
void Play(engine::ParticleSystem* system, bool play) {
  if (!system) return;
  if (play)
    system->Play();
  else
    system->Stop();
}
}  // namespace

void DINO_BossEffectController::Init() {
  if (engine::Transform* look = invEffObj.Get()) look->gameObject.SetActive(false);
}

void DINO_BossEffectController::SetPlayDamageEffect(bool play) { Play(onBoneHit.Get(), play); }
void DINO_BossEffectController::SetPlayDustEffect(bool play) { Play(bigDust.Get(), play); }

// Called when the boss starts its run to eat the runner; Init is what hides this object at the
// start.
void DINO_BossEffectController::EnableInvincibleEffect() {
  if (engine::Transform* look = invEffObj.Get()) look->gameObject.SetActive(true);
}
