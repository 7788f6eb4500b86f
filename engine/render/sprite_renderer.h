#pragma once
#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRef sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  // The sprite's rectangle in world space (a point at the object's position without a sprite).
  Bounds bounds() const override;
};

}  // namespace engine
