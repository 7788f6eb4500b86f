#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

class Plov_Bonus;
class Plov_Enemy;
class Plov_Trigger;

// A prepared piece of wall with its enemies and pickups. Its triggers, touched by the player as it passes, ask for
// the next chunk, hand it back once passed and, on a biome's transition chunk, start the old background moving back.
class Plov_Chunk : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> nextSpawnPoint;
  engine::Ref<Plov_Trigger> spawnTrigger;
  engine::Ref<Plov_Trigger> despawnTrigger;
  std::vector<engine::Ref<Plov_Enemy>> enemyList;
  std::vector<engine::Ref<Plov_Bonus>> bonusList;
  engine::Ref<engine::SpriteRenderer> background;
  engine::Ref<Plov_Trigger> triggerToBack;

  // The biome whose pool owns the chunk.
  int SettingIndex = 0;
  engine::Event<> OnNextChunkSpawn;
  engine::Event<Plov_Chunk*> OnDespawn;
  engine::Event<> OnMoveBack;

  engine::Transform* NextSpawnPoint() const { return nextSpawnPoint.Get(); }
  engine::SpriteRenderer* Background() const { return background.Get(); }

  void Init();
  void DeactivateTrigger();
  void Reuse();

 private:
  void SpawnNext();
  void Despawn();
  void MoveBack();
};
