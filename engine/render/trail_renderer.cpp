#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::OnEnable() {
  // At most a point a frame lives `time` seconds: room for all of them, so a long throw never grows the list.
  const double perFrame = std::max(Rt().Step(), 1e-3);
  points_.reserve(static_cast<size_t>(std::clamp(std::ceil(time / perFrame) + 2.0, 2.0, 4096.0)));
}

void TrailRenderer::LateUpdate() {
  const double now = Rt().time.NowPrecise();
  size_t expired = 0;
  while (expired < points_.size() && now - points_[expired].born > time) ++expired;
  if (expired > 0) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
  if (!emitting) return;
  Vector3 here = transform.Position();
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now});
  }
}

}  // namespace engine
