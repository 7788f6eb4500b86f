/*
 * Turns a cut into its effects: a bomb first explodes and goes dark, then any type is passed to
 * the effect and spawn controllers.
 */
#include "games/slicer/food_behaviour.h"

#include "engine/particles/particle_system.h"
#include "games/slicer/ninja_sliced_effect_controller.h"
#include "games/slicer/ninja_spawn_controller.h"

void FoodBehaviour::Sliced() {
  if (mFoodType == FruitType::BOMB) {
    if (ExplosionParts) {
      engine::GameObject& explosion = engine::Instantiate(ExplosionParts, &transform);
      explosion.transform.SetLocalPosition({});
      // Created under the bomb to take its place, then detached with its world position kept, so
      // it doesn't move or vanish with the bomb.
      explosion.transform.SetParent(nullptr, true);
      if (auto* particles = explosion.GetComponent<engine::ParticleSystem>()) particles->Play();
      engine::Destroy(explosion, 2);
    }
    if (BurningPartsHolder) BurningPartsHolder->SetActive(false);
    for (const auto& look : mBombRenderers)
      if (look) look->SetEnabled(false);
  }
  if (auto* effects = NinjaSlicedEffectController::Instance()) effects->AddSliceEffectAtPosition(transform.Position());
  if (auto* spawner = NinjaSpawnController::Instance()) spawner->SpawnSliced(mFoodType, gameObject, Score);
}
