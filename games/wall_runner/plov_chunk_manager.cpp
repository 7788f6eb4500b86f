/*
 * Builds the endless track by moving prepared chunks between a free and a used list per biome,
 * without creating any. A chunk's spawn trigger draws a random free chunk of the current biome and
 * sets it at the end of the last one; its despawn trigger hands it back. SetSetting changes the
 * biome by placing a transition chunk, whose own triggers then swap the parallax backgrounds. Init
 * must run first, since it connects these events and creates the used lists.
 */
#include "games/wall_runner/plov_chunk_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "games/wall_runner/plov_chunk.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_parallax.h"
#include "games/wall_runner/plov_player_controller.h"
#include "games/wall_runner/plov_setting_controller.h"
#include "toolkit/extensions.h"

namespace {
void RemoveFrom(std::vector<engine::Ref<Plov_Chunk>>& list, const Plov_Chunk* chunk) {
  auto it = std::find_if(list.begin(), list.end(), [&](const engine::Ref<Plov_Chunk>& c) { return c.Get() == chunk; });
  if (it != list.end()) list.erase(it);
}
}  // namespace

void Plov_ChunkManager::Init() {
  usedChunkPool.clear();
  usedChunkPool.reserve(settingPool.size());
  for (size_t i = 0; i < settingPool.size(); ++i) {
    Plov_ChunkSettingPool& biome = settingPool[i];
    if (Plov_Chunk* transition = biome.transitionChunk.Get()) {
      transition->OnNextChunkSpawn.Add<&Plov_ChunkManager::EnableTransition>(this);
      transition->OnMoveBack.Add<&Plov_ChunkManager::MoveBack>(this);
      transition->OnDespawn.Add<&Plov_ChunkManager::DespawnTransitionChunk>(this);
      transition->Init();
    }
    for (auto& ref : biome.chunkPool) {
      Plov_Chunk* chunk = ref.Get();
      if (!chunk) continue;
      chunk->OnDespawn.Add<&Plov_ChunkManager::DespawnChunk>(this);
      chunk->OnNextChunkSpawn.Add<&Plov_ChunkManager::OnSpawnChunkTrigger>(this);
      chunk->Init();
      // Remembers the owning pool, because the current biome may have changed by the time the
      // chunk is handed back.
      chunk->SettingIndex = static_cast<int>(i);
    }
    Plov_ChunkSettingPool& used = usedChunkPool.emplace_back();
    // Room for the whole pool, so moving chunks between the lists never allocates.
    used.chunkPool.reserve(biome.chunkPool.size());
    biome.chunkPool.reserve(biome.chunkPool.size());
  }
  for (auto& ref : startChunk) {
    Plov_Chunk* chunk = ref.Get();
    if (!chunk) continue;
    chunk->Init();
    chunk->OnNextChunkSpawn.Add<&Plov_ChunkManager::OnSpawnChunkTrigger>(this);
    chunk->OnDespawn.Add<&Plov_ChunkManager::DespawnStartChunk>(this);
  }
  // The first drawn chunk attaches to this one, so the list must end with the chunk farthest along
  // the track.
  if (!startChunk.empty()) lastChunk = startChunk.back();
}

// Goes through all biomes and logs each one that is too small. The pool must be strictly larger:
// for 5 chunks on the track, a pool of 5 fails and 6 passes, which leaves one free to draw.
bool Plov_ChunkManager::PoolsHoldMoreThan(int chunksOnTrack) const {
  bool ok = !settingPool.empty();
  if (!ok) engine::Debug::LogError("Plov_ChunkManager: no biome has a chunk pool");
  for (size_t i = 0; i < settingPool.size(); ++i) {
    const int size = static_cast<int>(settingPool[i].chunkPool.size());
    if (size > chunksOnTrack) continue;
    ok = false;
    engine::Debug::LogError("Plov_ChunkManager: the pool of biome " + std::to_string(i) + " holds " +
                            std::to_string(size) + " chunks; the track can take " + std::to_string(chunksOnTrack) +
                            " from it at once");
  }
  return ok;
}

// Reads the spawn point at the moment of placing, as the last chunk's position then counts.
// Without a last chunk or a spawn point the chunk stays where it is, but still becomes the one the
// next attaches to.
void Plov_ChunkManager::Place(Plov_Chunk& chunk) {
  if (Plov_Chunk* last = lastChunk.Get())
    if (engine::Transform* next = last->NextSpawnPoint()) chunk.transform.SetPosition(next->Position());
  lastChunk = &chunk;
}

void Plov_ChunkManager::OnSpawnChunkTrigger() {
  if (setting < 0 || setting >= static_cast<int>(settingPool.size())) return;
  std::vector<engine::Ref<Plov_Chunk>>& pool = settingPool[static_cast<size_t>(setting)].chunkPool;
  // An empty pool places nothing; the next request draws again.
  Plov_Chunk* chunk = Core::Extensions::GetRandom(pool).Get();
  if (!chunk) {
    engine::Debug::LogWarning("Plov_ChunkManager: the chunk pool of the current biome is empty; no chunk placed");
    return;
  }
  // Moving the chunk out of the free list keeps it from being drawn again while it is on the
  // track.
  usedChunkPool[static_cast<size_t>(setting)].chunkPool.emplace_back(chunk);
  RemoveFrom(pool, chunk);
  Place(*chunk);
  chunk->gameObject.SetActive(true);
  chunk->Reuse();
}

void Plov_ChunkManager::DespawnChunk(Plov_Chunk* chunk) {
  chunk->gameObject.SetActive(false);
  // A negative index becomes a huge size_t, so the one comparison below rejects both ends of the
  // range.
  const auto index = static_cast<size_t>(chunk->SettingIndex);
  if (index >= settingPool.size()) return;
  settingPool[index].chunkPool.emplace_back(chunk);
  if (index < usedChunkPool.size()) RemoveFrom(usedChunkPool[index].chunkPool, chunk);
}

// Start chunks aren't put into a pool, so they are only hidden once passed.
void Plov_ChunkManager::DespawnStartChunk(Plov_Chunk* chunk) { chunk->gameObject.SetActive(false); }

// Values past the last biome go to 0 rather than wrapping by remainder: with 3 biomes, 3 and 7
// both give 0, as does any negative value. Asking for the current biome changes nothing.
void Plov_ChunkManager::SetSetting(int value) {
  const int count = static_cast<int>(settingPool.size());
  if (count == 0) return;
  while (value >= count) value = 0;
  if (value < 0) value = 0;
  if (value == setting) return;
  previousSetting = setting;
  // Still uses the old setting: going from 0 to 1 places biome 0's transition chunk and moves
  // biome 0's parallax to the previous layer. Only then does setting become 1, so later requests
  // draw from the new pool.
  SpawnTransitionChunk(setting);
  if (Plov_Parallax* old = settingPool[static_cast<size_t>(setting)].parallaxEffect.Get())
    old->SetIndexLayerForBackground(previousLayerIndex);
  setting = value;
}

void Plov_ChunkManager::SpawnTransitionChunk(int index) {
  Plov_Chunk* chunk = settingPool[static_cast<size_t>(index)].transitionChunk.Get();
  // A biome without a transition chunk still changes; the next drawn chunk then follows the last
  // one directly.
  if (!chunk) return;
  Place(*chunk);
  chunk->gameObject.SetActive(true);
  if (engine::SpriteRenderer* back = chunk->Background()) back->sortingOrder = nextLayerIndex;
  chunk->Reuse();
}

// Answers the transition chunk's spawn trigger. SetSetting changed setting when that chunk was
// placed, so the parallax started here is the new biome's.
void Plov_ChunkManager::EnableTransition() {
  if (Plov_SettingController* settings = Plov_GameController::Instance()->SettingController()) settings->AddSettingStep();
  if (Plov_Parallax* current = settingPool[static_cast<size_t>(setting)].parallaxEffect.Get()) {
    current->Init();
    current->gameObject.SetActive(true);
  }
}

void Plov_ChunkManager::MoveBack() {
  Plov_PlayerController* player = Plov_GameController::Instance()->PlayerController();
  // After a death the old background stays as it is.
  if (player && player->IsDie) return;
  if (Plov_Parallax* old = settingPool[static_cast<size_t>(previousSetting)].parallaxEffect.Get()) old->StartBack();
}

// Settles both parallax layers with opposite states once the transition is passed. The chunk stays
// with its biome outside the pools, so hiding it is enough for its next use.
void Plov_ChunkManager::DespawnTransitionChunk(Plov_Chunk* chunk) {
  if (Plov_Parallax* current = settingPool[static_cast<size_t>(setting)].parallaxEffect.Get()) current->BackState(true);
  if (Plov_Parallax* old = settingPool[static_cast<size_t>(previousSetting)].parallaxEffect.Get()) old->BackState(false);
  chunk->gameObject.SetActive(false);
}

// Biome 0 needs this direct start, since no transition chunk leads into it at the beginning.
void Plov_ChunkManager::InitFirstParallax() {
  if (settingPool.empty()) return;
  if (Plov_Parallax* first = settingPool[0].parallaxEffect.Get()) first->Init();
}
