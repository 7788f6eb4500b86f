#pragma once
#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

// A picture asset: its name, pixel size and pivot. Renderers and images share sprites by handle; two handles to
// one sprite compare equal.
struct Sprite {
  std::string name;
  // In pixels.
  Rect rect;
  // Normalised within rect.
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  // Size in world units.
  Vector2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

SpriteRef MakeSprite(std::string name, float widthPixels = 100, float heightPixels = 100, float pixelsPerUnit = 100,
                     Vector2 pivot = {0.5f, 0.5f});

}  // namespace engine
