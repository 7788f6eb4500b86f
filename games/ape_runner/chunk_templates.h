#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "games/ape_runner/ape_level_generator.h"
#include "toolkit/camera_shake_preset.h"

// The ape runner's level content: the chunk templates, each with its id, width, track and what lies on it.
namespace ape_chunks {

// What every chunk's pieces share: the pooled pick-up effect and "+N" text, the barrels' explosion, the shakes.
struct Shared {
  engine::Prefab collectEffect;
  engine::Prefab popUpText;
  engine::Prefab explosion;
  CameraShakePresetPtr smallShake;
  CameraShakePresetPtr bigShake;
};

// The tutorial's chunk, built in place where the level begins.
void BuildFirstChunk(engine::GameObject& root, const Shared& shared);
// Flat ground with items, laid out after the first chunk.
std::vector<Vinebrook::ApeLevelGenerator::ChunkTemplate> StartChunks(const Shared& shared);
// The random part of the level: every one holds a hazard that ends the run of an ape that does nothing.
std::vector<Vinebrook::ApeLevelGenerator::ChunkTemplate> LevelChunks(const Shared& shared);

}  // namespace ape_chunks
