#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/renderer.h"

namespace engine {

// A deformable mesh's renderer. The mesh is scene data: its local bounds and the names of its blend shapes, whose
// weights (0 to 100 by convention, not clamped) are the state a deformation reads.
class SkinnedMeshRenderer : public Renderer {
 public:
  Bounds localBounds{Vector3::zero(), Vector3::one()};

  // The mesh's blend shapes; every weight starts at 0.
  void SetBlendShapes(std::vector<std::string> names);
  int BlendShapeCount() const { return static_cast<int>(names_.size()); }
  // -1 for a name the mesh lacks.
  int GetBlendShapeIndex(std::string_view name) const;
  const std::string& GetBlendShapeName(int index) const;
  // 0 for an index the mesh lacks.
  float GetBlendShapeWeight(int index) const;
  // An index the mesh lacks is logged and changes nothing.
  void SetBlendShapeWeight(int index, float weight);

  Bounds bounds() const override;

 private:
  std::vector<std::string> names_;
  std::vector<float> weights_;
};

}  // namespace engine
