/*
 * Boxes the mesh by transforming all eight local corners, since under rotation any of them can be
 * the extreme.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/transform.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
  Vector3 lo = localBounds.min(), hi = localBounds.max();
  Vector3 corners[8];
  // i = 5 picks hi.x, lo.y, hi.z.
  for (int i = 0; i < 8; ++i) corners[i] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
  transform.TransformPoints(corners, 8);
  Bounds b(corners[0], Vector3::zero());
  for (int i = 1; i < 8; ++i) b.Encapsulate(corners[i]);
  return b;
}

}  // namespace engine
