/*
 * Builds a pool of inactive chunks per template id, then lays chunks end to end. Despite its name,
 * previousChunkSpawnPosition is where the next chunk goes; placing a chunk moves it on by that
 * chunk's width. During the run the generate trigger draws from a pool and the deactivate trigger
 * gives back, so a new chunk is built when the drawn pool has run empty.
 */
#include "games/ape_runner/ape_level_generator.h"

#include <algorithm>

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "games/ape_runner/ape_level_chunk.h"

namespace Vinebrook {

namespace {
// Room for a pool to grow a little before its list has to.
constexpr size_t kQueueHeadroom = 4;
}  // namespace

// The spawn position has to be set before any chunk is placed: a first chunk at x = 0 and 20 wide
// sends the next one to x = 20. GameLaunched comes last because it reports the game ready.
void ApeLevelGenerator::Start() {
  if (ApeLevelChunk* first = firstChunk.Get())
    previousChunkSpawnPosition = first->transform.Position() + engine::Vector3{first->Width(), 0, 0};
  GenerateChunks();
  if (GenericGameController* game = GenericGameController::Instance()) game->GameLaunched();
}

// Debug mode places a single pooled chunk and leaves the start chunks out, to look at one template
// by itself.
void ApeLevelGenerator::GenerateChunks() {
  GenerateChunksPool();
  if (debugMode) {
    ActivateChunk(GetRandomChunk());
    return;
  }
  for (const ChunkTemplate& t : startChunks) GenerateChunk(t);
}

// Gives null for a template without a prefab, or when the copy's root has no ApeLevelChunk.
ApeLevelChunk* ApeLevelGenerator::Build(const ChunkTemplate& chunkTemplate, engine::Vector3 position) {
  if (!chunkTemplate.prefab) return nullptr;
  engine::GameObject& copy =
      engine::Instantiate(chunkTemplate.prefab, position, engine::Quaternion::identity(), chunksHolder.Get());
  return copy.GetComponent<ApeLevelChunk>();
}

void ApeLevelGenerator::GenerateChunksPool() {
  chunksPool.clear();
  chunksPrefabs.clear();
  poolIds.clear();
  for (const ChunkTemplate& t : levelChunks) {
    if (chunksPool.contains(t.id)) {
      // Two templates cannot share a pool: the first keeps it, so the level still lays out.
      engine::Debug::LogWarning("ApeLevelGenerator: a second chunk template with the id '" + t.id +
                                "' is left out of the pool");
      continue;
    }
    ChunkQueue& queue = chunksPool[t.id];
    // The clamp matters: a negative count cast to size_t would ask for an enormous list.
    queue.reserve(static_cast<size_t>(std::max(poolChunksCount, 0)) + kQueueHeadroom);
    for (int i = 0; i < poolChunksCount; ++i)
      if (ApeLevelChunk* chunk = Build(t, {})) {
        chunk->gameObject.SetActive(false);
        queue.emplace_back(chunk);
      }
    chunksPrefabs[t.id] = t;
    poolIds.push_back(t.id);
    // In debug mode the first template is the whole pool.
    if (debugMode) break;
  }
}

// Start chunks are built directly, active and in place, not drawn from a pool. One whose id
// matches a pool still joins it when it is deactivated.
ApeLevelChunk* ApeLevelGenerator::GenerateChunk(const ChunkTemplate& chunkTemplate) {
  ApeLevelChunk* chunk = Build(chunkTemplate, previousChunkSpawnPosition);
  previousChunkSpawnPosition.x += chunkTemplate.width;
  return chunk;
}

void ApeLevelGenerator::GenerateRandomChunk() { ActivateChunk(GetRandomChunk()); }

// Takes one number from the match's random stream per draw, none in debug mode. An extra draw here
// would shift everything that reads the stream later.
ApeLevelChunk* ApeLevelGenerator::GetRandomChunk() {
  if (poolIds.empty()) return nullptr;
  const std::string& id =
      debugMode ? poolIds.front() : poolIds[static_cast<size_t>(engine::Rt().random.Range(0, static_cast<int>(poolIds.size())))];
  ChunkQueue& queue = chunksPool[id];
  // Dead entries (a chunk destroyed from outside) are dropped on the way.
  std::erase_if(queue, [](const engine::Ref<ApeLevelChunk>& c) { return !c; });
  // Adds to the same queue that the reference above names; looking up a std::map entry again does
  // not move it.
  if (queue.empty()) CreateNewChunk(id);
  if (queue.empty()) return nullptr;
  ApeLevelChunk* chunk = queue.front().Get();
  // Taking from the front while returns go to the back lets the longest-waiting chunk go first.
  queue.erase(queue.begin());
  return chunk;
}

void ApeLevelGenerator::CreateNewChunk(const std::string& id) {
  auto it = chunksPrefabs.find(id);
  if (it == chunksPrefabs.end()) return;
  if (ApeLevelChunk* chunk = Build(it->second, {})) {
    chunk->gameObject.SetActive(false);
    chunksPool[id].emplace_back(chunk);
  }
}

// Null arrives when no chunk could be drawn or built; the spawn position then stays put, so no gap
// opens.
void ApeLevelGenerator::ActivateChunk(ApeLevelChunk* chunk) {
  if (!chunk) return;
  chunk->gameObject.SetActive(true);
  chunk->transform.SetPosition(previousChunkSpawnPosition);
  previousChunkSpawnPosition.x += chunk->Width();
}

void ApeLevelGenerator::DeactivateChunk(ApeLevelChunk& chunk) {
  if (auto it = chunksPool.find(chunk.Id()); it != chunksPool.end()) {
    ChunkQueue& queue = it->second;
    // A chunk queued twice could be drawn again while still in play, and would jump away from
    // under the ape. One whose id has no pool is just switched off.
    if (std::find(queue.begin(), queue.end(), engine::Ref<ApeLevelChunk>(&chunk)) == queue.end())
      queue.emplace_back(&chunk);
  }
  chunk.gameObject.SetActive(false);
}

// -1 means no such pool, 0 a pool with all its chunks drawn.
int ApeLevelGenerator::Waiting(const std::string& id) const {
  auto it = chunksPool.find(id);
  return it == chunksPool.end() ? -1 : static_cast<int>(it->second.size());
}

void ApeLevelGenerator::TestSpawn() {
  if (engine::Transform* holder = chunksHolder.Get())
    for (engine::Transform* child : holder->Children()) engine::Destroy(child->gameObject);
  // A local position, so this preview leaves the spawn position of the run alone.
  engine::Vector3 at{};
  for (const ChunkTemplate& t : levelChunks) {
    Build(t, at);
    at.x += t.width;
  }
}

// Reports the ids for which GenerateChunksPool would keep just the first template.
void ApeLevelGenerator::ValidateChunks() const {
  std::map<std::string, int, std::less<>> counts;
  for (const ChunkTemplate& t : levelChunks) ++counts[t.id];
  for (const auto& [id, count] : counts)
    if (count > 1)
      engine::Debug::LogWarning("ApeLevelGenerator: " + std::to_string(count) + " chunk templates share the id '" +
                                id + "'");
}

}  // namespace Vinebrook
