#include "engine/render/sprite.h"

namespace engine {

SpriteRef MakeSprite(std::string name, float widthPixels, float heightPixels, float pixelsPerUnit, Vector2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->rect = {0, 0, widthPixels, heightPixels};
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->pivot = pivot;
  return s;
}

}  // namespace engine
