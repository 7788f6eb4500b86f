/*
 * Creates a splash at the cut, tints it by food type when both a particle system and the colour
 * table exist, then files it under splashParent.
 */
#include "games/slicer/ninja_splash_controller.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "games/slicer/ninja_color_controller.h"

void NinjaSplashController::PopSplash(engine::Vector3 position, float, FruitType type) {
  if (!splash) return;
  engine::GameObject& made = engine::Instantiate(splash, position, engine::Quaternion::identity());
  if (auto* particles = made.GetComponent<engine::ParticleSystem>())
    if (const NinjaColorController* colours = NinjaColorController::Instance()) {
      // Stays null for bombs and for the freeze and fire items, which leaves the template's own
      // colour in place.
      const engine::Color* colour = nullptr;
      switch (type) {
        case FruitType::KELP_GOLD: colour = &colours->cKelpGold; break;
        case FruitType::OCTOPUS: colour = &colours->cOctopus; break;
        case FruitType::SHRIMP: colour = &colours->cShrimp; break;
        case FruitType::TUNA: colour = &colours->cTuna; break;
        case FruitType::SALMON: colour = &colours->cSalmon; break;
        case FruitType::CRAB: colour = &colours->cCrab; break;
        default: break;
      }
      if (colour) particles->main.startColor = *colour;
    }
  // Parenting with true keeps the world position given at creation, wherever the parent stands.
  made.transform.SetParent(splashParent.Get(), true);
}
