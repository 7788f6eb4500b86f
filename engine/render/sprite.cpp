#include "engine/render/sprite.h"

#include "engine/core/recycled_memory.h"

namespace engine {

SpriteRef MakeSprite(std::string name, float widthPixels, float heightPixels, float pixelsPerUnit, Vector2 pivot) {
  // Scenes make sprites as they spawn objects: the block is recycled.
  auto s = std::allocate_shared<Sprite>(RecyclingAllocator<Sprite>());
  s->name = std::move(name);
  s->rect = {0, 0, widthPixels, heightPixels};
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->pivot = pivot;
  return s;
}

}  // namespace engine
