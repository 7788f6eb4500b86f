/*
 * Start caches the effect's renderer and sets its stretch to zero; from then on each FixedUpdate
 * pulls position and speed from the target that SetTarget stored.
 */
#include "toolkit/anime_effect_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void AnimeEffectController::Start() {
  if (engine::ParticleSystem* effect = animeEffect.Get())
    animeEffectRend = effect->GetComponent<engine::ParticleSystemRenderer>();
  if (engine::ParticleSystemRenderer* rend = animeEffectRend.Get()) rend->velocityScale = 0;
}

void AnimeEffectController::SetTarget(IAnimeTarget* target) { this->animeTarget = target; }

void AnimeEffectController::FixedUpdate() {
  IAnimeTarget* target = animeTarget.Get();
  // Without a target, position and stretch keep their last values.
  if (!target) return;
  engine::Transform* t = target->Transform();
  if (!t) return;
  transform.SetPosition(t->Position() + offset);
  if (engine::ParticleSystemRenderer* rend = animeEffectRend.Get())
    rend->velocityScale = target->ForwardSpeed() * velocityScale;
}
