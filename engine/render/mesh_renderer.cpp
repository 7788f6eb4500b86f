#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  Vector3 lo = localBounds.min(), hi = localBounds.max();
  Bounds b(transform.TransformPoint(lo), Vector3::zero());
  for (int i = 1; i < 8; ++i)
    b.Encapsulate(transform.TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
  return b;
}

}  // namespace engine
