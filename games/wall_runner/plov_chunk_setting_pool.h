#pragma once
#include <vector>

#include "engine/core/ref.h"

class Plov_Chunk;
class Plov_Parallax;

// One biome of the track: the chunk that ends it, its background, and its chunks that are free.
struct Plov_ChunkSettingPool {
  int chunkId = 0;
  engine::Ref<Plov_Chunk> transitionChunk;
  engine::Ref<Plov_Parallax> parallaxEffect;
  std::vector<engine::Ref<Plov_Chunk>> chunkPool;
};
