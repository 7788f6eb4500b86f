#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "games/dino_runner/dino_chunk.h"

// One track setting (theme): the chunks now waiting to be placed, the chunk placed when the track leaves the
// setting, and the side border it raises (-1 for none).
struct ChunkSetting {
  std::vector<engine::Ref<DINO_Chunk>> chunkPool;
  engine::Ref<DINO_Chunk> transitionChunk;
  int borderIndex = -1;
};
