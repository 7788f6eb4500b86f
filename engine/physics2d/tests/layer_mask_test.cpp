/*
 * Checks that layer names belong to one Runtime and turn into bit masks, and that the collision
 * matrix treats a pair alike in either order. The matrix test needs no Runtime, the name lookups
 * do.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/layers/collision_matrix.h"
#include "engine/layers/layer_mask.h"

using namespace engine;

namespace {

TEST(LayerMaskTest, NamesAreKeptPerRuntimeAndBuildMasks) {
  {
    Runtime rt;
    LayerMask::SetLayerName(8, "Obstacles");
    EXPECT_EQ(LayerMask::NameToLayer("Obstacles"), 8);
    // A name that is not found adds no bit, so "nope" drops out and the mask is 256 + 4 = 260.
    EXPECT_EQ(LayerMask::GetMask({"Obstacles", "Ignore Raycast", "nope"}), (1 << 8) | (1 << 2));
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Obstacles"})).Contains(8));
    EXPECT_FALSE(LayerMask(kDefaultRaycastLayers).Contains(kIgnoreRaycastLayer));
    EXPECT_TRUE(LayerMask(kAllLayers).Contains(31));
  }
  Runtime fresh;
  EXPECT_EQ(LayerMask::NameToLayer("Obstacles"), -1);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
}

TEST(LayerMaskTest, CollisionMatrixIsSymmetricAndBoundsChecked) {
  CollisionMatrix m;
  EXPECT_TRUE(m.Collides(31, 0));
  m.SetIgnore(31, 0, true);
  EXPECT_FALSE(m.Collides(0, 31));
  // The shift binds tighter than the &, so this reads bit 31 of row 0.
  EXPECT_EQ(m.Row(0) >> 31 & 1u, 0u);
  m.SetIgnore(0, 31, false);
  EXPECT_TRUE(m.Collides(31, 0));
  EXPECT_FALSE(m.Collides(32, 0));
  m.SetIgnore(-1, 3, true);  // ignored, no crash
  EXPECT_TRUE(m.Collides(3, 3));
}

}  // namespace
