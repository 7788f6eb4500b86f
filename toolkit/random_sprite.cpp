/*
 * Draws one index in [0, count - 1] from cosmeticRandom, so the choice takes no number from the
 * source that Shuffle uses.
 */
#include "toolkit/random_sprite.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

void RandomSprite::Start() {
  engine::Image* image = mImage.Get();
  if (!image || listTextures.empty()) {
    engine::Debug::LogError("RandomSprite: no image or no pictures on '" + gameObject.name + "'");
    return;
  }
  const int count = static_cast<int>(listTextures.size());
  image->sprite = listTextures[static_cast<size_t>(engine::Rt().cosmeticRandom.Range(0, count))];
}
