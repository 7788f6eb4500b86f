#pragma once
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/recycled_memory.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "games/slicer/fruit_type.h"

// A thrown object: what it is, what it is worth, and what cutting it does.
class FoodBehaviour : public engine::MonoBehaviour {
 public:
  FruitType mFoodType = FruitType::SHRIMP;
  engine::Ref<engine::GameObject> dataObject;
  int32_t Score = 0;
  int32_t IndexID = 0;
  bool sliced = false;
  // Only the player's objects can be cut by the blade.
  bool isPlayer = true;
  engine::Prefab ExplosionParts;
  engine::Ref<engine::GameObject> BurningPartsHolder;
  // Recycled with the bomb, which is thrown while the match plays.
  engine::RecycledVector<engine::Ref<engine::Renderer>> mBombRenderers;

  // The blade cut it.
  void Sliced();
};
