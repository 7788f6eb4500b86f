/*
 * Prepares a chunk for the level generator by giving it an id and measuring its width.
 */
#include "games/ape_runner/ape_level_chunk.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"

namespace Vinebrook {

void ApeLevelChunk::EnsureId() {
  if (!id.empty()) return;
  // A version-4 GUID in its 36-character form; drawn from the cosmetic stream, so it never shifts a match.
  engine::Random& random = engine::Rt().cosmeticRandom;
  // Four draws give 128 bits. The masks then fix the version digit to 4 and the variant digit to
  // 8, 9, a or b.
  uint32_t w[4];
  for (uint32_t& word : w) word = random.NextUInt();
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", w[0], w[1] >> 16, (w[1] & 0x0fffu) | 0x4000u,
                ((w[2] >> 16) & 0x3fffu) | 0x8000u, w[2] & 0xffffu, w[3]);
  id = text;
}

engine::Bounds ApeLevelChunk::Outline() {
  // Both corners start at zero, which is what keeps the origin inside: a track from x = 5 to x =
  // 20 gives a width of 20, not 15.
  engine::Vector3 lo{}, hi{};
  if (engine::Transform* track = trackHolder.Get())
    for (engine::Renderer* r : track->gameObject.GetComponentsInChildren<engine::Renderer>(true)) {
      const engine::Bounds b = r->bounds();
      lo = engine::Vector3::Min(lo, b.min());
      hi = engine::Vector3::Max(hi, b.max());
    }
  engine::Bounds box;
  box.extents = (hi - lo) * 0.5f;
  box.center = transform.Position() + box.extents + engine::Vector3{0, -TILE_CHUNK_HEIGHT, 0};
  chunkWidth = hi.x - lo.x;
  return box;
}

}  // namespace Vinebrook
