/*
 * Places itself relative to the parent chunk, then hands that chunk back to the level generator on
 * contact.
 */
#include "games/ape_runner/ape_level_chunk_deactivate_trigger.h"

#include "engine/core/game_object.h"
#include "games/ape_runner/ape_level_chunk.h"
#include "games/ape_runner/ape_level_generator.h"

namespace Vinebrook {

// The width must be known by now: a chunk 20 wide puts the trigger at local x = 40.
void ApeLevelChunkDeactivateTrigger::InitInternal() {
  chunk = GetComponentInParent<ApeLevelChunk>();
  if (ApeLevelChunk* c = chunk.Get()) transform.SetLocalPosition({2 * c->Width(), 0, 0});
}

void ApeLevelChunkDeactivateTrigger::Interact(engine::Collider& other) {
  ApeLevelChunk* c = chunk.Get();
  if (!c) return;
  if (ApeLevelGenerator* generator = ApeLevelGenerator::Instance()) generator->DeactivateChunk(*c);
}

}  // namespace Vinebrook
