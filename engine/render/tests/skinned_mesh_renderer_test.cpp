/*
 * Tests the blend shape weights of a skinned mesh: lookup by index and name, writes outside the
 * range, and the reset when the shapes are replaced. A log sink collects the errors, which tells a
 * reported bad index from one that is silently ignored.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

using namespace engine;

namespace {

TEST(SkinnedMeshRenderer, BlendShapeWeightsByIndexAndName) {
  Runtime rt;
  std::vector<std::string> errors;
  rt.log.AddSink([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  auto& mesh = GameObject::Create("Lava").AddComponent<SkinnedMeshRenderer>();
  mesh.SetBlendShapes({"Calm", "Wave"});
  EXPECT_EQ(mesh.BlendShapeCount(), 2);
  EXPECT_EQ(mesh.GetBlendShapeIndex("Wave"), 1);
  // An unknown name gives -1, which the weight setter rejects as an index, so a failed lookup
  // cannot change another shape.
  EXPECT_EQ(mesh.GetBlendShapeIndex("Storm"), -1);
  EXPECT_EQ(mesh.GetBlendShapeName(0), "Calm");
  EXPECT_EQ(mesh.GetBlendShapeName(7), "");
  EXPECT_EQ(mesh.GetBlendShapeWeight(1), 0);

  mesh.SetBlendShapeWeight(1, 62.5f);
  mesh.SetBlendShapeWeight(0, 150);  // weights are not clamped
  EXPECT_EQ(mesh.GetBlendShapeWeight(1), 62.5f);
  EXPECT_EQ(mesh.GetBlendShapeWeight(0), 150);
  EXPECT_TRUE(errors.empty());

  // An index the mesh lacks is reported and changes nothing.
  mesh.SetBlendShapeWeight(2, 10);
  mesh.SetBlendShapeWeight(-1, 10);
  // With two shapes only 0 and 1 are valid. Each rejected write logs its own error.
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(mesh.GetBlendShapeWeight(2), 0);
  EXPECT_EQ(mesh.GetBlendShapeWeight(-1), 0);

  // A new mesh starts its weights over.
  mesh.SetBlendShapes({"Wave"});
  // Index 0 held 150 and the shape named Wave held 62.5. Neither carries over, by index or by
  // name.
  EXPECT_EQ(mesh.GetBlendShapeWeight(0), 0);
}

}  // namespace
