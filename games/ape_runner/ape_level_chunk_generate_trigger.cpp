/*
 * Asks the level generator for one more chunk on contact, and does nothing when there is no
 * generator.
 */
#include "games/ape_runner/ape_level_chunk_generate_trigger.h"

#include "games/ape_runner/ape_level_generator.h"

namespace Vinebrook {

void ApeLevelChunkGenerateTrigger::Interact(engine::Collider& other) {
  if (ApeLevelGenerator* generator = ApeLevelGenerator::Instance()) generator->GenerateRandomChunk();
}

}  // namespace Vinebrook
