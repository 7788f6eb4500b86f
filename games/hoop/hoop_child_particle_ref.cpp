/*
 * Copies stored curves onto the aura's particle system and one child system. ChangeToLong sets
 * lifetimes and ChangeToClassic sets sizes, so neither call undoes the other.
 */
#include "games/hoop/hoop_child_particle_ref.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

// Takes the first direct child that carries a particle system, or null when there is none, so
// callers must test the result.
engine::ParticleSystem* HoopChildParticleRef::Child() const {
  if (!ps) return nullptr;
  for (auto* child : ps->transform.Children())
    if (auto* p = child->gameObject.GetComponent<engine::ParticleSystem>()) return p;
  return nullptr;
}

void HoopChildParticleRef::ChangeToLong() {
  if (!ps) return;
  ps->main.startLifetime = mmcBasket;
  if (auto* child = Child()) child->main.startLifetime = mmcBasketChild;
}

void HoopChildParticleRef::ChangeToClassic() {
  if (!ps) return;
  ps->main.startSize = mmc;
  if (auto* child = Child()) child->main.startSize = mmcChild;
}
