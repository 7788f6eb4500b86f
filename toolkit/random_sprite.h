#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

// Shows a uniformly chosen picture when it starts (a cosmetic draw).
class RandomSprite : public engine::MonoBehaviour {
 public:
  std::vector<engine::SpriteRef> listTextures;
  engine::Ref<engine::Image> mImage;

  void Start() override;
};
