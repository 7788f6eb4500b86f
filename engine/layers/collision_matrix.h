#pragma once
#include <array>
#include <cstdint>

#include "engine/layers/layer_mask.h"

namespace engine {

// Which pairs of the 32 layers touch. Symmetric; everything touches by default.
class CollisionMatrix {
 public:
  CollisionMatrix() { rows_.fill(~0u); }
  bool Collides(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (rows_[static_cast<size_t>(a)] >> b & 1u) != 0;
  }
  void SetIgnore(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    SetBit(a, b, !ignore);
    SetBit(b, a, !ignore);
  }
  // The layers a layer touches, as a mask.
  uint32_t Row(int layer) const {
    return layer >= 0 && layer < kLayerCount ? rows_[static_cast<size_t>(layer)] : 0u;
  }

 private:
  void SetBit(int row, int bit, bool on) {
    auto& r = rows_[static_cast<size_t>(row)];
    r = on ? (r | 1u << bit) : (r & ~(1u << bit));
  }
  std::array<uint32_t, kLayerCount> rows_;
};

// The two matrices of a runtime: one for the 3D world, one for the 2D world (Rt().Statics<LayerCollisionMatrices>()).
struct LayerCollisionMatrices {
  CollisionMatrix physics;
  CollisionMatrix physics2D;
};

}  // namespace engine
