/*
 * Drives three particle systems, looking each one up through its reference at the call, so an
 * effect left unset is skipped.
 */
#include "games/ape_runner/ape_player_vfx_controller.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace Vinebrook {

void ApePlayerVFXController::SetMovePacticlesRate(int rate) {
  if (engine::ParticleSystem* p = moveParticles.Get()) p->emission.rateOverDistance = static_cast<float>(rate);
}

void ApePlayerVFXController::PlayMoveEffect() {
  if (engine::ParticleSystem* p = moveParticles.Get()) p->Play();
}

void ApePlayerVFXController::StopMoveEffect() {
  if (engine::ParticleSystem* p = moveParticles.Get()) p->Stop();
}

void ApePlayerVFXController::PlayJumpEffect() {
  if (engine::ParticleSystem* p = jumpParticles.Get()) p->Play();
}

void ApePlayerVFXController::PlayLandEffect(float movementY) {
  engine::ParticleSystem* p = landParticles.Get();
  if (!p) return;
  // Falling speeds and the default limit are both negative, so the ratio is positive: -20 / -40
  // gives half size, -60 clamps to 1 and an upward speed gives 0. A limit of 0 would divide by
  // zero, so it gives size 0.
  const float s = maxParticleFallSpeed != 0 ? engine::Mathf::Clamp01(movementY / maxParticleFallSpeed) : 0.0f;
  p->transform.SetLocalScale({s, s, s});
  p->Play();
}

}  // namespace Vinebrook
