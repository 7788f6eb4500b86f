/*
 * Sizes and fills the point list and boxes its points in world space, leaving the line's width
 * out.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  // Writing never grows the list, so SetPositionCount has to come first; other indices are
  // ignored.
  if (index >= 0 && static_cast<size_t>(index) < positions_.size()) positions_[static_cast<size_t>(index)] = position;
}

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Bounds(transform.Position(), Vector3::zero());
  auto world = [this](Vector3 p) { return useWorldSpace ? p : transform.TransformPoint(p); };
  Bounds b(world(positions_[0]), Vector3::zero());
  for (const Vector3& p : positions_) b.Encapsulate(world(p));
  return b;
}

}  // namespace engine
