/*
 * Keeps the occupied cells as a sorted vector without duplicates, so lookups are binary searches
 * and changes shift the later elements.
 */
#include "engine/tilemap/tilemap.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {
// Insertion and lookup must share this order, or the searches would miss stored cells.
bool Before(const Vector3Int& a, const Vector3Int& b) { return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x); }
}  // namespace

void Tilemap::SetTile(Vector3Int cell, bool tile) {
  auto it = std::lower_bound(tiles_.begin(), tiles_.end(), cell, Before);
  // The search may return the end, which must be ruled out before reading the cell.
  const bool present = it != tiles_.end() && *it == cell;
  if (tile && !present) tiles_.insert(it, cell);
  if (!tile && present) tiles_.erase(it);
}

bool Tilemap::HasTile(Vector3Int cell) const {
  return std::binary_search(tiles_.begin(), tiles_.end(), cell, Before);
}

BoundsInt Tilemap::cellBounds() const {
  if (tiles_.empty()) return {};
  // Starting from a real tile keeps the origin out of the box.
  Vector3Int lo = tiles_.front(), hi = tiles_.front();
  for (const Vector3Int& c : tiles_) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
  }
  // hi is inclusive, hence the 1: a single tile gives size 1.
  return {lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
}

}  // namespace engine
