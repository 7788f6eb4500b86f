#include "engine/render/trail_renderer.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::OnEnable() { points_.reserve(64); }

void TrailRenderer::LateUpdate() {
  const double now = Rt().time.NowPrecise();
  size_t expired = 0;
  while (expired < points_.size() && now - points_[expired].born > time) ++expired;
  if (expired > 0) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
  if (!emitting) return;
  Vector3 here = transform.Position();
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, now});
}

}  // namespace engine
