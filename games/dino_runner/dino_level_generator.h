#pragma once
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "games/dino_runner/chunk_setting.h"
#include "games/dino_runner/dino_chunk.h"

// Lays the track ahead from the current setting's pool, switches settings through their transition chunks every
// pointsToTransition points, and sinks passed chunks back into their pools. No chunk is made or destroyed here.
class DINO_LevelGenerator : public engine::MonoBehaviour {
 public:
  int includedChunkSeetingsCount = 1;
  float moveDownTime = 6;
  float yPosition = 6;
  engine::Ease moveCurve = engine::Ease::InQuad;
  std::vector<ChunkSetting> chunkSettingPool;
  int pointsToTransition = 800;

  engine::Event<> OnFirstSettingInit;
  bool IsInited = false;

  void Init(DINO_Chunk* lastStartChunk);
  void DoUpdate();

  int CurrentSettingIndex() const { return currentSettingIndex; }
  void SetCurrentSettingIndex(int value);
  std::vector<ChunkSetting>& GetChunks() { return chunkSettingPool; }
  void SetupTransition() { isTransitionEnabled = true; }
  bool IsTransitionEnabled() const { return isTransitionEnabled; }
  int NextPointsToTransition() const { return nextPointsToTransition; }

 private:
  void Wire(DINO_Chunk& chunk);
  DINO_Chunk* GetrRandomChunk();
  void SpawnChunks();
  void Despawn(DINO_Chunk* chunk);
  void Sunk(DINO_Chunk* chunk);

  engine::Ref<DINO_Chunk> lastChunk;
  int currentSettingIndex = 0;
  bool isTransitionEnabled = false;
  int nextPointsToTransition = 0;
  // The running sinks, by chunk (a few at a time; kept flat so that a sink allocates nothing).
  std::vector<std::pair<engine::Ref<DINO_Chunk>, engine::Tween>> moveDownChunks;
};
