/*
 * Keeps the track going by drawing chunks from per-setting pools and returning them once they have
 * sunk. A chunk's spawn event places another at the end of the last one; its despawn event lowers
 * its content, and only when that tween completes does the chunk leave the manager's list. Passing
 * a score threshold makes the next spawn a transition chunk and moves on to the following setting.
 * Init must run first, as it connects the chunk events.
 */
#include "games/dino_runner/dino_level_generator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/tween/tweens.h"
#include "games/dino_runner/dino_border_mover.h"
#include "games/dino_runner/dino_chunk_manager.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_score_system.h"
#include "toolkit/extensions.h"

namespace {
DINO_ChunkManager* Manager() { return DINO_SceeneController::Instance()->ChunkManager(); }
}  // namespace

// Connects a chunk's events to this generator, then lets the chunk connect its own triggers. Init
// calls it for the pooled chunks, the transition chunks and those already on the track.
void DINO_LevelGenerator::Wire(DINO_Chunk& chunk) {
  chunk.OnDespawn.Add<&DINO_LevelGenerator::Despawn>(this);
  chunk.OnSpawnNewDespawn.Add<&DINO_LevelGenerator::SpawnChunks>(this);
  chunk.Init();
}

void DINO_LevelGenerator::Init(DINO_Chunk* lastStartChunk) {
  size_t total = 0;
  // A count larger than the pool is cut to the pool's size.
  const int count = std::min(includedChunkSeetingsCount, static_cast<int>(chunkSettingPool.size()));
  for (int s = 0; s < count; ++s) {
    ChunkSetting& setting = chunkSettingPool[static_cast<size_t>(s)];
    for (auto& chunk : setting.chunkPool)
      if (DINO_Chunk* c = chunk.Get()) Wire(*c);
    if (DINO_Chunk* t = setting.transitionChunk.Get()) Wire(*t);
    // One more for the transition chunk: a pool of 5 counts as 6 in the reserves below.
    total += setting.chunkPool.size() + 1;
    if (s == 0) {
      OnFirstSettingInit.Invoke();
      IsInited = true;
    }
  }
  for (auto& chunk : Manager()->chunks)
    if (DINO_Chunk* c = chunk.Get()) {
      Wire(*c);
      // These chunks are already on the track and do not pass through SpawnChunks, so they are
      // armed here.
      c->Reuse();
    }
  moveDownChunks.clear();
  moveDownChunks.reserve(total + Manager()->chunks.size());
  Manager()->chunks.reserve(total + Manager()->chunks.size());
  lastChunk = lastStartChunk;
  nextPointsToTransition = pointsToTransition;
}

void DINO_LevelGenerator::DoUpdate() {
  const int score = DINO_SceeneController::Instance()->ScoreSystem()->CurretnScore();
  if (score >= nextPointsToTransition) {
    isTransitionEnabled = true;
    // Moves one step per frame: with steps of 100, a jump to 350 takes three frames to bring the
    // threshold to 400. Saturation keeps it from wrapping to a negative value, which any ordinary
    // score would pass.
    nextPointsToTransition = engine::Mathf::AddSaturated(nextPointsToTransition, pointsToTransition);
  }
}

// Changes the setting and swaps the borders with it, where -1 stands for no border. An index past
// the end wraps: with 3 settings, 3 becomes 0. The old border has to be read before the index
// changes.
void DINO_LevelGenerator::SetCurrentSettingIndex(int value) {
  DINO_BorderMover* borders = DINO_SceeneController::Instance()->BorderMover();
  const int count = static_cast<int>(chunkSettingPool.size());
  if (count == 0) return;
  const int from = chunkSettingPool[static_cast<size_t>(currentSettingIndex)].borderIndex;
  if (from != -1 && borders) borders->HideBorder(from);
  if (value >= count) value -= count;
  currentSettingIndex = std::clamp(value, 0, count - 1);
  const int to = chunkSettingPool[static_cast<size_t>(currentSettingIndex)].borderIndex;
  if (to != -1 && borders) borders->ShowBorder(to);
}

DINO_Chunk* DINO_LevelGenerator::GetrRandomChunk() {
  if (chunkSettingPool.empty()) return nullptr;
  if (!isTransitionEnabled) {
    ChunkSetting& setting = chunkSettingPool[static_cast<size_t>(currentSettingIndex)];
    return Core::Extensions::GetRandom(setting.chunkPool).Get();
  }
  isTransitionEnabled = false;
  // Read before the index moves on, because the transition chunk belongs to the setting being
  // left.
  DINO_Chunk* transition = chunkSettingPool[static_cast<size_t>(currentSettingIndex)].transitionChunk.Get();
  SetCurrentSettingIndex(currentSettingIndex + 1);
  return transition;
}

void DINO_LevelGenerator::SpawnChunks() {
  DINO_Chunk* chunk = GetrRandomChunk();
  if (!chunk) {
    engine::Debug::LogError("Null CHUNK");
    return;
  }
  // The new chunk joins at the end of the last one, so lastChunk may be replaced only after this.
  if (DINO_Chunk* last = lastChunk.Get())
    if (engine::Transform* at = last->NextChunkSpawnPoint())
      chunk->transform.SetPositionAndRotation(at->Position(), at->Rotation());
  Manager()->AddChunk(*chunk);
  // Taken out of the pool while on the track, so it cannot be drawn twice; Sunk puts it back.
  // After a transition the index already names the new setting, and if the chunk is not in that
  // pool nothing is erased.
  auto& pool = chunkSettingPool[static_cast<size_t>(currentSettingIndex)].chunkPool;
  auto it = std::find_if(pool.begin(), pool.end(), [&](const engine::Ref<DINO_Chunk>& c) { return c.Get() == chunk; });
  if (it != pool.end()) pool.erase(it);
  // Runs after placing, so hidden content reappears at the new position and not at the old one.
  chunk->Reuse();
  lastChunk = chunk;
}

void DINO_LevelGenerator::Despawn(DINO_Chunk* chunk) {
  if (!chunk) return;
  auto it = std::find_if(moveDownChunks.begin(), moveDownChunks.end(), [&](const auto& e) { return e.first.Get() == chunk; });
  // A sink already running for this chunk is replaced, leaving one entry per chunk.
  if (it != moveDownChunks.end()) {
    it->second.Kill();
    moveDownChunks.erase(it);
  }
  engine::Transform* content = chunk->Content();
  if (!content) return;
  engine::Vector3 down = content->LocalPosition();
  // Only the content's height changes; the chunk's own transform stays in place, and Reuse brings
  // the content back.
  down.y = yPosition;
  // The sink targets the content, which lives as long as the chunk: the chunk is still there when it completes.
  engine::Tween sink = engine::Tweens::LocalMove(*content, down, moveDownTime).SetEase(moveCurve).OnComplete([this, chunk] {
    Sunk(chunk);
  });
  moveDownChunks.emplace_back(chunk, sink);
}

void DINO_LevelGenerator::Sunk(DINO_Chunk* chunk) {
  auto it = std::find_if(moveDownChunks.begin(), moveDownChunks.end(), [&](const auto& e) { return e.first.Get() == chunk; });
  if (it != moveDownChunks.end()) moveDownChunks.erase(it);
  // Leaving the list also lowers the lane walkers' indices, so it waits until the sink is done.
  Manager()->RemoveChunk(*chunk);
  const int id = chunk->SettingID;
  // A chunk whose SettingID is still -1 belongs to no pool and is not drawn again.
  if (id < 0 || id >= static_cast<int>(chunkSettingPool.size())) return;
  ChunkSetting& setting = chunkSettingPool[static_cast<size_t>(id)];
  // Transition chunks stay out of the random pool; they are reached through their setting instead.
  if (setting.transitionChunk.Get() == chunk) return;
  setting.chunkPool.emplace_back(chunk);
}
