#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "games/dino_runner/dino_chunk.h"

// The chunks on the track, oldest first.
class DINO_ChunkManager : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<DINO_Chunk>> chunks;
  // The oldest chunk left the list: indices into it moved down by one.
  engine::Event<> OnChunkListRemove;

  const std::vector<engine::Ref<DINO_Chunk>>& Chunks() const { return chunks; }
  void Init() {}
  void AddChunk(DINO_Chunk& chunk) { chunks.emplace_back(&chunk); }
  // Takes it off the list, tells the listeners and hides its content.
  void RemoveChunk(DINO_Chunk& chunk);
  // Null outside the list.
  DINO_Chunk* GetChunkAt(int i) const;
  DINO_Chunk* GetLastChunk() const { return GetChunkAt(static_cast<int>(chunks.size()) - 1); }
  DINO_Chunk* GetFitstChunk() const { return GetChunkAt(0); }
};
