/*
 * Boxes the sprite's rectangle in world space, placed so that its pivot sits at the object's
 * origin.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Bounds(transform.Position(), Vector3::zero());
  Vector2 size = sprite->Size();
  Vector2 pivot = sprite->pivot;
  // Flipping mirrors about the pivot: width 2 with pivot 0.25 spans -0.5 to 1.5, flipped -1.5 to
  // 0.5.
  if (flipX) pivot.x = 1 - pivot.x;
  if (flipY) pivot.y = 1 - pivot.y;
  float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
  Vector3 corners[4] = {{x0, y0, 0}, {x0 + size.x, y0, 0}, {x0, y0 + size.y, 0}, {x0 + size.x, y0 + size.y, 0}};
  transform.TransformPoints(corners, 4);
  Bounds b(corners[0], Vector3::zero());
  for (int i = 1; i < 4; ++i) b.Encapsulate(corners[i]);
  return b;
}

}  // namespace engine
