#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

// Gives its planet one of the scene's colours at start.
class JumpPlanetColor : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::SpriteRenderer> mSpriteRenderer;

  void Start() override;
};
