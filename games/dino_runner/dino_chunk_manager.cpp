#include "games/dino_runner/dino_chunk_manager.h"

#include <algorithm>

void DINO_ChunkManager::RemoveChunk(DINO_Chunk& chunk) {
  auto it = std::find_if(chunks.begin(), chunks.end(), [&](const engine::Ref<DINO_Chunk>& c) { return c.Get() == &chunk; });
  // Only a chunk that was on the list moves the indices of those who walk it.
  if (it != chunks.end()) {
    chunks.erase(it);
    OnChunkListRemove.Invoke();
  }
  chunk.Hide();
}

DINO_Chunk* DINO_ChunkManager::GetChunkAt(int i) const {
  if (i < 0 || i >= static_cast<int>(chunks.size())) return nullptr;
  return chunks[static_cast<size_t>(i)].Get();
}
