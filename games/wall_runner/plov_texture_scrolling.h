#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

// The start screen's scrolling background: it stops at the first press.
class Plov_TextureScrolling : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::SpriteRenderer> rendererSprite;

  void Start() override;

 private:
  void StopScrolling();
};
