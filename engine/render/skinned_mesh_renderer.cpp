/*
 * Stores blend shape weights by index beside their names, and boxes the mesh in world space. The
 * two lists keep equal length because only SetBlendShapes resizes them, so one range check serves
 * both.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

void SkinnedMeshRenderer::SetBlendShapes(std::vector<std::string> names) {
  names_ = std::move(names);
  // Old weights are dropped, even for names that appear again.
  weights_.assign(names_.size(), 0.0f);
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const {
  // With duplicate names the first index wins.
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string& SkinnedMeshRenderer::GetBlendShapeName(int index) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  return index >= 0 && index < BlendShapeCount() ? names_[static_cast<size_t>(index)] : kNone;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < BlendShapeCount() ? weights_[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= BlendShapeCount()) {
    Debug::LogError("SkinnedMeshRenderer.SetBlendShapeWeight: '" + gameObject.name + "' has no blend shape " +
                    std::to_string(index));
    return;
  }
  weights_[static_cast<size_t>(index)] = weight;
}

Bounds SkinnedMeshRenderer::bounds() const {
  const Vector3 lo = localBounds.min(), hi = localBounds.max();
  // Corner 0 seeds the box, so the loop starts at 1. Weights play no part in the bounds.
  Bounds b(transform.TransformPoint(lo), Vector3::zero());
  for (int i = 1; i < 8; ++i)
    b.Encapsulate(transform.TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
  return b;
}

}  // namespace engine
