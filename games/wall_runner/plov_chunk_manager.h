#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/wall_runner/plov_chunk_setting_pool.h"

// The chunk pools of every biome and the biome switch: it places the next chunk after the last one whenever the
// player asks for one, takes passed chunks back, and inserts a biome's transition chunk when the biome changes.
class Plov_ChunkManager : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<Plov_Chunk>> startChunk;
  std::vector<Plov_ChunkSettingPool> settingPool;
  std::vector<Plov_ChunkSettingPool> usedChunkPool;
  int nextLayerIndex = -7;
  int previousLayerIndex = -9;
  engine::Ref<Plov_Chunk> lastChunk;
  int previousSetting = 0;

  void Init();
  int Setting() const { return setting; }
  // Moves to a biome (wrapping past the last); the old biome's transition chunk comes next on the track.
  void SetSetting(int value);
  void AddSetting() { SetSetting(setting + 1); }
  void InitFirstParallax();

  // Whether every biome's pool holds more chunks than the track can take from it at once; a pool that does not
  // is named in an error.
  bool PoolsHoldMoreThan(int chunksOnTrack) const;

 private:
  void OnSpawnChunkTrigger();
  void DespawnChunk(Plov_Chunk* chunk);
  void DespawnStartChunk(Plov_Chunk* chunk);
  void SpawnTransitionChunk(int index);
  void EnableTransition();
  void MoveBack();
  void DespawnTransitionChunk(Plov_Chunk* chunk);
  void Place(Plov_Chunk& chunk);

  int setting = 0;
};
