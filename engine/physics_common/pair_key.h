#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// Two colliders' instance ids, the lower first: names a pair whichever way round the library reports it, and
// orders the pairs' contact events.
struct PairKey {
  int64_t a = 0;
  int64_t b = 0;

  static PairKey Of(int64_t x, int64_t y) { return x < y ? PairKey{x, y} : PairKey{y, x}; }
  bool Has(int64_t id) const { return a == id || b == id; }
  friend auto operator<=>(const PairKey&, const PairKey&) = default;
};

struct PairKeyHash {
  size_t operator()(const PairKey& k) const { return std::hash<int64_t>()(k.a * 1000003 ^ k.b); }
};

}  // namespace engine
