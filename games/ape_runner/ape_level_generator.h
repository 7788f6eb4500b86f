#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "toolkit/mono_singleton.h"

namespace Vinebrook {

class ApeLevelChunk;

// Lays the level out along +X: the first chunk, the start chunks, then a random pooled chunk for every generate
// trigger passed; chunks well behind the ape go back to their pool, re-armed when drawn again.
class ApeLevelGenerator : public MonoSingleton<ApeLevelGenerator> {
 public:
  // A chunk template: how to build it, and the id and width its root carries.
  struct ChunkTemplate {
    engine::Prefab prefab;
    std::string id;
    float width = 0;
  };
  // First in, first out; sized once, so queuing and drawing allocate nothing.
  using ChunkQueue = std::vector<engine::Ref<ApeLevelChunk>>;

  bool debugMode = false;
  int poolChunksCount = 1;
  engine::Ref<ApeLevelChunk> firstChunk;
  engine::Ref<engine::Transform> chunksHolder;
  std::vector<ChunkTemplate> startChunks;
  std::vector<ChunkTemplate> levelChunks;
  engine::Vector3 previousChunkSpawnPosition;
  std::map<std::string, ChunkQueue, std::less<>> chunksPool;
  std::map<std::string, ChunkTemplate, std::less<>> chunksPrefabs;

  void Start() override;
  void GenerateChunks();
  void GenerateChunksPool();
  ApeLevelChunk* GenerateChunk(const ChunkTemplate& chunkTemplate);
  void GenerateRandomChunk();
  ApeLevelChunk* GetRandomChunk();
  void CreateNewChunk(const std::string& id);
  void ActivateChunk(ApeLevelChunk* chunk);
  void DeactivateChunk(ApeLevelChunk& chunk);
  // Editor steps: every level template in a row from the origin; the ids held by more than one template.
  void TestSpawn();
  void ValidateChunks() const;

  // Pool ids in the order they were entered (the draw's order).
  const std::vector<std::string>& PoolIds() const { return poolIds; }
  int Waiting(const std::string& id) const;

 private:
  ApeLevelChunk* Build(const ChunkTemplate& chunkTemplate, engine::Vector3 position);
  std::vector<std::string> poolIds;
};

}  // namespace Vinebrook
